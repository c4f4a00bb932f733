#include "demo/wordelle_sentences.h"

namespace demo::wordelle {

namespace {

struct Row {
    const char *english;
    const char *polish;
    const char *distractors;
    const char *alternatives;
    const char *comment;
};

// clang-format off
const Row presentRows[] = {
    {"My sister <lives> in London.", "Moja siostra mieszka w Londynie.",
     "live/living/is live", "", "Present Simple"},
    {"We <don't go> to school on Sundays.", "Nie chodzimy do szkoły w niedziele.",
     "", "do not go", "Present Simple"},
    {"<Does> your brother play the guitar?", "Czy twój brat gra na gitarze?",
     "Do/Is/Are", "", "Present Simple"},
    {"Look! It <is raining> again.", "Spójrz! Znowu pada deszcz.",
     "rains/rained/is rain", "'s raining", "Present Continuous"},
    {"I usually <have> breakfast at seven o'clock.", "Zwykle jem śniadanie o siódmej.",
     "", "eat", "Present Simple"},
    {"They <are watching> a film at the moment.", "Oni teraz oglądają film.",
     "watch/watches/is watching", "'re watching", "Present Continuous"},
    {"She <doesn't like> cold weather.", "Ona nie lubi zimnej pogody.",
     "", "does not like", "Present Simple"},
    {"How often <do you visit> your grandparents?", "Jak często odwiedzasz dziadków?",
     "you visit/are you visit/does you visit", "", "Present Simple"},
    {"The shop <opens> at nine.", "Sklep otwierają o dziewiątej.",
     "", "", "Present Simple"},
    {"I <am writing> a letter to my aunt now.", "Teraz piszę list do cioci.",
     "write/writes/am write", "'m writing", "Present Continuous"},
};

const Row pastRows[] = {
    {"We <went> to the seaside last summer.", "Zeszłego lata pojechaliśmy nad morze.",
     "go/goed/have gone", "", "Past Simple"},
    {"I <didn't see> him yesterday.", "Nie widziałem go wczoraj.",
     "", "did not see", "Past Simple"},
    {"What <were you doing> at eight o'clock yesterday evening?",
     "Co robiłeś wczoraj o ósmej wieczorem?",
     "was you doing/you did/are you doing", "", "Past Continuous"},
    {"She <bought> a new dress for the wedding.", "Kupiła nową sukienkę na ślub.",
     "buyed/buys/has buy", "", "Past Simple"},
    {"It <was raining> when we left the house.", "Padał deszcz, kiedy wychodziliśmy z domu.",
     "", "", "Past Continuous"},
    {"My grandfather <was born> in 1950.", "Mój dziadek urodził się w 1950 roku.",
     "is born/born/has born", "", "Past Simple"},
    {"They <met> at a concert ten years ago.", "Poznali się na koncercie dziesięć lat temu.",
     "", "", "Past Simple"},
    {"<Did> you enjoy the film?", "Czy film ci się podobał?",
     "Do/Were/Have", "", "Past Simple"},
    {"While I was cooking, the phone <rang>.", "Kiedy gotowałem, zadzwonił telefon.",
     "", "", "Past Simple"},
    {"We <used to live> in a small village.", "Kiedyś mieszkaliśmy w małej wiosce.",
     "use to live/used to living/were used to live", "", "used to"},
};

const Row perfectRows[] = {
    {"I <have been> here since Monday.", "Jestem tu od poniedziałku.",
     "am/was/had been", "'ve been", "Present Perfect"},
    {"She <has already finished> her homework.", "Ona już skończyła pracę domową.",
     "is already finished/has already finish/already finish", "'s already finished",
     "Present Perfect"},
    {"How long <have you known> each other?", "Jak długo się znacie?",
     "", "", "Present Perfect"},
    {"By the time we arrived, the film <had started>.",
     "Zanim przyjechaliśmy, film już się zaczął.",
     "has started/starts/was start", "'d started", "Past Perfect"},
    {"I <will call> you as soon as I get home.",
     "Zadzwonię do ciebie, jak tylko wrócę do domu.",
     "", "'ll call", "Future Simple"},
    {"This time next week we <will be lying> on the beach.",
     "W przyszłym tygodniu o tej porze będziemy leżeć na plaży.",
     "lie/are lying/will lying", "'ll be lying", "Future Continuous"},
    {"They <are going to buy> a new flat next year.",
     "W przyszłym roku zamierzają kupić nowe mieszkanie.",
     "", "'re going to buy", "going to"},
    {"I <haven't seen> that film yet.", "Jeszcze nie widziałem tego filmu.",
     "didn't see/don't see/haven't saw", "have not seen", "Present Perfect"},
    {"By next June she <will have finished> her studies.",
     "Do przyszłego czerwca skończy studia.",
     "", "'ll have finished", "Future Perfect"},
    {"He <has been working> here for ten years.", "On pracuje tutaj od dziesięciu lat.",
     "works/is working/was working", "'s been working", "Present Perfect Continuous"},
};

const Row conditionalRows[] = {
    {"If it rains tomorrow, we <will stay> at home.",
     "Jeśli jutro będzie padać, zostaniemy w domu.",
     "stay/would stay/stayed", "'ll stay", "First Conditional"},
    {"If I <were> you, I would take the job.", "Na twoim miejscu przyjąłbym tę pracę.",
     "am/be/will be", "was", "Second Conditional"},
    {"If she had studied harder, she <would have passed> the exam.",
     "Gdyby uczyła się pilniej, zdałaby egzamin.",
     "", "'d have passed", "Third Conditional"},
    {"The museum <was built> in the nineteenth century.",
     "Muzeum zbudowano w dziewiętnastym wieku.",
     "built/has built/was building", "", "Passive"},
    {"English <is spoken> all over the world.", "Po angielsku mówi się na całym świecie.",
     "", "", "Passive"},
    {"The letters <are delivered> every morning.", "Listy są dostarczane każdego ranka.",
     "deliver/are delivering/is delivered", "", "Passive"},
    {"I wish I <had> more free time.", "Szkoda, że nie mam więcej wolnego czasu.",
     "", "", "wish"},
    {"The new bridge <will be opened> next month.",
     "Nowy most zostanie otwarty w przyszłym miesiącu.",
     "will open/is opening/will be open", "", "Passive"},
    {"Unless you hurry, you <will miss> the train.",
     "Jeśli się nie pośpieszysz, spóźnisz się na pociąg.",
     "", "'ll miss", "First Conditional"},
    {"My car <is being repaired> at the moment.", "Mój samochód jest teraz naprawiany.",
     "is repairing/has repaired/repairs", "", "Passive"},
};
// clang-format on

template <std::size_t N>
SentenceGroup group(int number, const char *name, int level, const Row (&rows)[N])
{
    SentenceGroup g{number, QString::fromUtf8(name), level, {}};
    for (const Row &row : rows)
        g.sentences.append({QString::fromUtf8(row.english), QString::fromUtf8(row.polish),
                            QString::fromUtf8(row.distractors), QString::fromUtf8(row.alternatives),
                            QString::fromUtf8(row.comment)});
    return g;
}

}  // namespace

const QList<SentenceGroup> &sentenceGroups()
{
    static const QList<SentenceGroup> groups{
        group(60, "Zdania: czas teraźniejszy", 1, presentRows),
        group(61, "Zdania: czas przeszły", 1, pastRows),
        group(62, "Zdania: czasy Perfect i przyszłe", 2, perfectRows),
        group(63, "Zdania: tryby warunkowe i strona bierna", 2, conditionalRows),
    };
    return groups;
}

}  // namespace demo::wordelle
