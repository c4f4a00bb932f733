#include "demo/wordelle_words.h"

namespace demo::wordelle {

namespace {

struct Row {
    int group;
    const char *name;
    int level;
    const char *words;  // separated by blanks
};

// The first ten themes are the ORL lists, the other ten the UMB lists.
const Row rows[] = {
    {1, "Rodzina", 1,
     "mother father sister brother aunt uncle grandmother grandfather son daughter wife "
     "husband parent child baby twin nephew marriage wedding divorce family neighbour "
     "friend guest"},
    {2, "Dom", 1,
     "house kitchen bedroom bathroom garden window door roof wall floor table chair bed "
     "sofa armchair desk lamp wardrobe shelf mirror carpet pillow blanket towel fridge "
     "cooker kettle key garage"},
    {3, "Jedzenie", 1,
     "bread butter cheese milk egg meat fish chicken sausage ham apple pear plum cherry "
     "strawberry lemon banana potato tomato carrot onion cabbage mushroom soup rice sugar "
     "salt honey jam cake chocolate coffee tea juice water breakfast dinner supper"},
    {4, "Podróże", 1,
     "train plane bicycle taxi ticket station airport flight luggage suitcase passport "
     "visa journey trip hotel map guidebook tourist border passenger timetable ship "
     "harbour beach tent sightseeing"},
    {5, "Szkoła", 1,
     "school teacher pupil student lesson class homework exam book pencil pen dictionary "
     "blackboard library subject history geography mathematics music uniform"},
    {6, "Ubrania", 1,
     "shirt blouse trousers jeans skirt dress coat jacket sweater pyjamas hat cap scarf "
     "glove sock shoe boot slipper sandal belt pocket button collar sleeve umbrella "
     "handbag"},
    {7, "Pogoda", 1,
     "weather sun rain snow wind cloud fog storm thunder lightning frost ice rainbow hail "
     "flood temperature sunny cloudy windy rainy foggy cool hot wet"},
    {8, "Zwierzęta", 1,
     "dog cat horse pig sheep goat duck goose mouse rabbit bird lion tiger elephant monkey "
     "fox snake bee owl eagle parrot whale dolphin shark butterfly spider ant squirrel "
     "giraffe"},
    {9, "Ciało", 1,
     "head face eye ear mouth lip tooth tongue cheek shoulder arm elbow finger thumb leg "
     "knee ankle foot toe heel chest heart stomach skin hair blood bone brain"},
    {10, "Czas", 1,
     "day week month year hour minute morning afternoon evening noon midnight dawn today "
     "tomorrow yesterday weekend calendar clock century moment spring summer autumn winter "
     "season"},
    {11, "Praca", 2,
     "office manager employee employer salary wage career occupation colleague interview "
     "applicant contract meeting factory lawyer accountant secretary staff overtime "
     "experience skill retirement unemployment promotion employ resign"},
    {12, "Zdrowie", 2,
     "health doctor nurse hospital illness disease pain ache headache fever flu medicine "
     "pill prescription injury wound bandage thermometer allergy symptom treatment "
     "operation surgeon dentist ambulance clinic healthy"},
    {13, "Sport", 2,
     "sport football volleyball basketball hockey golf boxing swimming match team player "
     "referee goal ball net racket runner champion competition stadium medal trainer "
     "athlete gym"},
    {14, "Przyroda", 2,
     "nature forest tree plant bush root flower grass leaf river lake sea ocean coast "
     "waterfall mountain hill valley cave volcano field island desert jungle sand soil sky "
     "star moon"},
    {15, "Uczucia", 2,
     "happy sad angry afraid proud jealous lonely nervous tired worried calm cheerful glad "
     "miserable embarrassed anxious grateful disappointed furious fear joy anger sorrow "
     "shame hate"},
    {16, "Zakupy", 2,
     "shop market supermarket price bill receipt cashier discount sale basket bag trolley "
     "size purchase refund cheap expensive cash"},
    {17, "Miasto", 2,
     "city street avenue bridge park church museum theatre cinema bank bus tram traffic "
     "pavement pedestrian building suburb district fountain statue tower castle village"},
    {18, "Zainteresowania", 2,
     "hobby painting drawing reading photography camera fishing singing chess collection "
     "stamp guitar piano violin drum film novel poem concert album knitting sewing "
     "climbing"},
    {19, "Technika", 2,
     "computer keyboard screen password laptop microphone television radio machine engine "
     "battery software network program device invention robot switch wire socket"},
    {20, "Pieniądze", 2,
     "money coin banknote wallet purse debt tax fee profit loss income budget insurance "
     "wealth poor rich invest"},
};

}  // namespace

const QList<WordTheme> &wordThemes()
{
    static const QList<WordTheme> themes = [] {
        QList<WordTheme> list;
        for (const Row &row : rows)
            list.append({row.group, QString::fromUtf8(row.name), row.level,
                         QString::fromUtf8(row.words).split(u' ', Qt::SkipEmptyParts)});
        return list;
    }();
    return themes;
}

}  // namespace demo::wordelle
