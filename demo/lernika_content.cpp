#include "demo/lernika_content.h"

namespace demo::lernika {

std::optional<Source> sourceOfType(int typeCode)
{
    // The launcher's type codes and where each engine takes its items from.
    static const QMap<int, Source> table{
        {1, Source::Pre},     {2, Source::Pre},     {3, Source::Pre},     {4, Source::Pre},
        {6, Source::Wyb},     {50, Source::Wyb},    {10, Source::Slowka}, {11, Source::Roz},
        {12, Source::Zd1},    {13, Source::Zd1},    {14, Source::Krz},    {15, Source::Rmc},
        {16, Source::Rtf},    {17, Source::Rwp},    {18, Source::Rdf},    {19, Source::Rdd},
        {20, Source::Dia},    {21, Source::Dia},    {22, Source::Dia},    {23, Source::Dia},
        {24, Source::Dia},    {27, Source::Ust},    {28, Source::None},   {29, Source::None},
        {30, Source::Slowka}, {31, Source::Slowka}, {35, Source::Zd2},    {36, Source::Zd2},
        {38, Source::Inline}, {40, Source::Dia},    {41, Source::Dia},    {42, Source::Dia},
        {47, Source::Wpt},    {48, Source::Fre},    {49, Source::Add},    {51, Source::Bad},
        {52, Source::Pod},    {53, Source::Zdn},
    };
    const auto it = table.find(typeCode);
    if (it == table.end())
        return std::nullopt;
    return *it;
}

// Sections 1-5 are the ORL papers, 6-10 their mock tests, 11-20 the same for UMB (the browser
// adds 10 for UMB). A mock test's tabs follow the order given here, and the engines weight
// their marks by tab, so the order of the mock-test entries matters.
const QList<Section> &sections()
{
    static const QList<Section> table{
        {"ORL Reading - czytanie ze zrozumieniem",
         {"OR0115", "OR0216", "OR0348", "OR0430", "OR0515", "OR0616"}},
        {"ORL Writing - pisanie", {"OW0112", "OW0213", "OW0347", "OW0451", "OW0515", "OW0616"}},
        {"ORL Speaking - mówienie", {"OS0120", "OS0221", "OS0353", "OS0452", "OS0515", "OS0615"}},
        {"ORL Use of English - gramatyka i słownictwo",
         {"OU0115", "OU0206", "OU0350", "OU0419", "OU0515", "OU0615", "OU0715",
          "OU0815", "OU0915", "OU1015", "OU1115", "OU1215", "OU1315", "OU1415",
          "OU1515", "OU1615", "OU1715", "OU1815", "OU1916", "OU2016", "OU2119"}},
        {"ORL Listening - rozumienie ze słuchu",
         {"OL0117", "OL0211", "OL0342", "OL0415", "OL0515", "OL0616"}},
        {"ORL Reading - test próbny", {"TR0106", "TR0215", "TR0350"}},
        {"ORL Writing - test próbny", {"TW0106", "TW0248"}},
        {"ORL Speaking - test próbny", {"TS0106", "TS0217", "TS0317"}},
        {"ORL Use of English - test próbny", {"TU0115", "TU0217", "TU0306"}},
        {"ORL Listening - test próbny", {"TL0115", "TL0217"}},
        {"UMB Reading - czytanie ze zrozumieniem",
         {"UR0115", "UR0227", "UR0349", "UR0418", "UR0515", "UR0615", "UR0715",
          "UR0815", "UR0915", "UR1015", "UR1115", "UR1215", "UR1315", "UR1415",
          "UR1515", "UR1616", "UR1716", "UR1816", "UR1918", "UR2015", "UR2115"}},
        {"UMB Writing - pisanie", {"UW0106", "UW0251", "UW0331", "UW0401", "UW0515", "UW0616"}},
        {"UMB Speaking - mówienie", {"US0122", "US0223", "US0340", "US0441", "US0515", "US0615"}},
        {"UMB Use of English - gramatyka i słownictwo",
         {"UU0115", "UU0224", "UU0338", "UU0414", "UU0515", "UU0615"}},
        {"UMB Listening - rozumienie ze słuchu",
         {"UL0117", "UL0236", "UL0335", "UL0410", "UL0515", "UL0616"}},
        {"UMB Reading - test próbny", {"VR0106", "VR0215", "VR0350"}},
        {"UMB Writing - test próbny", {"VW0106", "VW0248"}},
        {"UMB Speaking - test próbny", {"VS0106", "VS0217", "VS0351"}},
        {"UMB Use of English - test próbny", {"VU0115", "VU0217", "VU0306"}},
        {"UMB Listening - test próbny", {"VL0115", "VL0217"}},
    };
    return table;
}

// Liczby: 2-5 engine switches (multiple choice: the question panel's left, top, width and
// height), 6 sample mode (1 film, 2 recording, 3 picture, 4 none), 7-8 table position,
// 9 = 1 full-width text. Teksty: 1 sample (a file in on_cd/Sample) or engine text, 3 heading,
// 4 side text, 8 listening text (both in cw/Dane). A multiple-choice exercise lists at most
// 11 item ids: the screen holds no more and ends the program on a longer list.
const QList<Exercise> &exercises()
{
    static const QList<Exercise> table{
        // ORL Reading
        {"OR0115",
         1,
         "Wycieczka do Gdańska",
         "Przeczytaj cały tekst, zanim odpowiesz.",
         {"MC001", "MC002", "MC003"},
         {},
         {{4, "gdansk.txt"}}},
        {"OR0216",
         2,
         "Sąsiedzi - prawda czy fałsz",
         "Zwróć uwagę na szczegóły.",
         {"TF001", "TF002", "TF003", "TF004", "TF005"}},
        {"OR0348", 3, "List do przyjaciela - opis zadania", "", {"1"}},
        {"OR0430",
         4,
         "Słówka: jedzenie i zakupy",
         "Kliknij słowo, aby je usłyszeć.",
         {"SL001", "SL002", "SL003", "SL004", "SL005", "SL006", "SL007", "SL008", "SL009",
          "SL010"}},
        {"OR0515",
         1,
         "Ogłoszenie o kursie tańca",
         "",
         {"MC067", "MC068", "MC069"},
         {{6, 3}},
         {{1, "plakat_taniec.jpg"}}},
        {"OR0616",
         2,
         "Znaki i napisy - prawda czy fałsz",
         "",
         {"TF014", "TF015", "TF016", "TF017"}},
        // ORL Writing
        {"OW0112", 5, "Dyktando: codzienne czynności", "", {"ZA001", "ZA002", "ZA003", "ZA004"}},
        {"OW0213", 6, "Układanie zdań: w szkole", "", {"ZA005", "ZA006", "ZA007", "ZA008"}},
        {"OW0347",
         7,
         "Czasowniki nieregularne",
         "Wpisz brakujące formy czasowników.",
         {"WT001", "WT002", "WT003", "WT004", "WT005"},
         {{2, 3}, {3, 4}, {7, 150}, {8, 180}}},
        {"OW0451",
         8,
         "Zbędne wyrazy: wakacje",
         "Pierwsza linijka jest przykładem.",
         {"BD001", "BD002", "BD003", "BD004", "BD005", "BD006"},
         {{9, 1}},
         {{3, "Holiday postcard"}}},
        {"OW0515", 1, "Zwroty w liście do kolegi", "", {"MC070", "MC071", "MC072"}},
        {"OW0616", 2, "Zasady pisania e-maila", "", {"TF018", "TF019", "TF020", "TF021"}},
        // ORL Speaking
        {"OS0120",
         9,
         "W kawiarni - słuchanie",
         "Najedź na kwestię, aby zobaczyć tłumaczenie.",
         {"DI001", "DI002", "DI003", "DI004", "DI005", "DI006"}},
        {"OS0221",
         10,
         "W kawiarni - nagraj swoją rolę",
         "",
         {"DI001", "DI002", "DI003", "DI004", "DI005", "DI006"}},
        {"OS0353", 11, "Przedstaw się - nagrywanie zdań", "", {"ZN001", "ZN002", "ZN003", "ZN004"}},
        {"OS0452",
         12,
         "Pytania o ciebie",
         "Odpowiadaj pełnymi zdaniami.",
         {"PO001", "PO002", "PO003"}},
        {"OS0515", 1, "Reakcje w typowych sytuacjach", "", {"MC073", "MC074", "MC075"}},
        {"OS0615", 1, "W sklepie - co powiesz?", "", {"MC076", "MC077", "MC078"}},
        // ORL Use of English
        // The longest list the screen holds: its question panel scrolls.
        {"OU0115",
         35,
         "Czasy teraźniejsze - wybór odpowiedzi",
         "",
         {"MC004", "MC005", "MC006", "MC140", "MC141", "MC142", "MC143", "MC144", "MC145", "MC146",
          "MC147"}},
        {"OU0206", 13, "Wakacje nad morzem", "Zwróć uwagę na czas przeszły.", {"1"}, {{9, 1}}},
        {"OU0350", 14, "Mój przyjaciel - wybór wyrazu", "", {"2"}, {{9, 1}}},
        {"OU0419",
         15,
         "Części mowy",
         "",
         {"DD001", "DD002", "DD003", "DD004", "DD005", "DD006", "DD007", "DD008", "DD009", "DD010",
          "DD011", "DD012"},
         {{2, 3}, {3, 4}, {7, 60}, {8, 260}}},
        {"OU0515", 1, "Czas przeszły Past Simple", "", {"MC025", "MC026", "MC027"}},
        {"OU0615", 1, "Present Perfect czy Past Simple?", "", {"MC028", "MC029", "MC030"}},
        {"OU0715", 1, "Stopniowanie przymiotników", "", {"MC031", "MC032", "MC033"}},
        {"OU0815", 1, "Przedimki a, an, the", "", {"MC034", "MC035", "MC036"}},
        {"OU0915", 1, "Przyimki czasu: in, on, at", "", {"MC037", "MC038", "MC039"}},
        {"OU1015", 1, "Przyimki miejsca", "", {"MC040", "MC041", "MC042"}},
        {"OU1115", 1, "Czasowniki modalne", "", {"MC043", "MC044", "MC045"}},
        {"OU1215", 1, "Przyszłość: will czy going to?", "", {"MC046", "MC047", "MC048"}},
        {"OU1315", 1, "Some, any, much, many", "", {"MC049", "MC050", "MC051"}},
        {"OU1415", 1, "Pierwszy tryb warunkowy", "", {"MC052", "MC053", "MC054"}},
        {"OU1515", 1, "Strona bierna", "", {"MC055", "MC056", "MC057"}},
        {"OU1615", 1, "Czasowniki złożone: get, look, turn", "", {"MC058", "MC059", "MC060"}},
        {"OU1715", 1, "Słowotwórstwo", "", {"MC061", "MC062", "MC063"}},
        {"OU1815", 1, "Zaimki", "", {"MC064", "MC065", "MC066"}},
        {"OU1916", 2, "Czy zdanie jest poprawne? (1)", "", {"TF006", "TF007", "TF008", "TF009"}},
        {"OU2016", 2, "Czy zdanie jest poprawne? (2)", "", {"TF010", "TF011", "TF012", "TF013"}},
        {"OU2119",
         15,
         "Słówka: jedzenie, ubrania, meble",
         "",
         {"DD013", "DD014", "DD015", "DD016", "DD017", "DD018", "DD019", "DD020", "DD021", "DD022",
          "DD023", "DD024"},
         {{2, 3}, {3, 4}, {7, 60}, {8, 260}}},
        // ORL Listening
        {"OL0117", 16, "Prognoza pogody - dyktando", "", {"1"}, {{9, 1}}},
        {"OL0211",
         17,
         "Co słyszysz? Obrazki",
         "Posłuchaj nagrania uważnie.",
         {"RZ001", "RZ002", "RZ003", "RZ004"}},
        {"OL0342",
         18,
         "Na dworcu - dialog z wyborem",
         "",
         {"DI011", "DI012", "DI013", "DI014", "DI015", "DI016"}},
        {"OL0415",
         34,
         "Ogłoszenia - wybór odpowiedzi",
         "",
         {"MC007", "MC008"},
         {{6, 2}},
         {{1, "ogloszenia.wav"}}},
        {"OL0515",
         34,
         "Rozmowy telefoniczne",
         "Zapis rozmowy otworzysz przyciskiem Text.",
         {"MC079", "MC080", "MC081"},
         {{6, 2}},
         {{1, "telefon.wav"}, {8, "telefon.txt"}}},
        {"OL0616",
         2,
         "Zwroty z ogłoszeń - prawda czy fałsz",
         "",
         {"TF022", "TF023", "TF024", "TF025"}},
        // ORL mock tests
        {"TR0106", 13, "Test: Morze Bałtyckie", "", {"3"}, {{9, 1}}},
        {"TR0215", 1, "Test: szkolna wycieczka", "", {"MC009", "MC010", "MC011"}},
        {"TR0350", 14, "Test: list od Kasi", "", {"4"}, {{9, 1}}},
        {"TW0106", 13, "Test: list do szkoły językowej", "", {"5"}, {{9, 1}}},
        {"TW0248", 3, "Test: e-mail o wakacjach", "", {"2"}},
        {"TS0106", 13, "Test: pytanie o drogę", "", {"6"}, {{9, 1}}},
        {"TS0217", 16, "Test: w muzeum", "", {"2"}, {{9, 1}}},
        {"TS0317", 16, "Test: przedstawienie się", "", {"3"}, {{9, 1}}},
        {"TU0115", 1, "Test: gramatyka", "", {"MC012", "MC013", "MC014"}},
        {"TU0217", 16, "Test: zakupy", "", {"4"}, {{9, 1}}},
        {"TU0306", 13, "Test: podróże", "", {"12"}, {{9, 1}}},
        {"TL0115", 1, "Test: komunikaty", "", {"MC015", "MC016"}},
        {"TL0217", 16, "Test: w muzeum", "", {"2"}, {{9, 1}}},
        // UMB Reading
        {"UR0115",
         1,
         "Praca zdalna - wybór odpowiedzi",
         "Kliknij głośnik, aby posłuchać fragmentu.",
         {"MC017", "MC018", "MC019", "MC139"},
         {},
         {{4, "praca_zdalna.txt"}}},
        {"UR0227",
         20,
         "Kolokacje: make, do, take",
         "",
         {"US001", "US002", "US003", "US004", "US005"},
         {},
         {{1, "a mistake#błąd*homework#zadanie domowe*a photo#zdjęcie*a cold#przeziębienie*"
              "attention#uwaga*"}}},
        {"UR0349",
         21,
         "W hotelu - kolejność kwestii",
         "",
         {"AK001", "AK002", "AK003", "AK004", "AK005", "AK006"}},
        {"UR0418",
         19,
         "Cechy charakteru - definicje",
         "",
         {"DF001", "DF002", "DF003", "DF004", "DF005", "DF006"}},
        {"UR0515", 1, "Recenzja książki", "", {"MC082", "MC083", "MC084"}},
        {"UR0615", 1, "Artykuł o zdrowym śnie", "", {"MC085", "MC086", "MC087"}},
        {"UR0715", 1, "Klimat i pogoda - tekst popularny", "", {"MC088", "MC089", "MC090"}},
        {"UR0815", 1, "List do redakcji", "", {"MC091", "MC092", "MC093"}},
        {"UR0915", 1, "Sztuczna inteligencja w szkole", "", {"MC094", "MC095", "MC096"}},
        {"UR1015", 1, "Turystyka masowa", "", {"MC097", "MC098", "MC099"}},
        {"UR1115", 1, "Wolontariat za granicą", "", {"MC100", "MC101", "MC102"}},
        {"UR1215", 1, "Wspólne korzystanie z rzeczy", "", {"MC103", "MC104", "MC105"}},
        {"UR1315", 1, "Intencje autora", "", {"MC106", "MC107", "MC108"}},
        {"UR1415", 1, "Znaczenie wyrazów z kontekstu", "", {"MC109", "MC110", "MC111"}},
        {"UR1515", 1, "Dobieranie nagłówków", "", {"MC112", "MC113", "MC114"}},
        {"UR1616",
         2,
         "Idiomy w tekstach - prawda czy fałsz",
         "",
         {"TF026", "TF027", "TF028", "TF029"}},
        {"UR1716", 2, "Fakty czy opinie?", "", {"TF030", "TF031", "TF032", "TF033"}},
        {"UR1816", 2, "Spójniki w tekście", "", {"TF034", "TF035", "TF036", "TF037"}},
        {"UR1918",
         19,
         "Słownictwo: media i prasa",
         "",
         {"DF007", "DF008", "DF009", "DF010", "DF011", "DF012"}},
        {"UR2015", 1, "Ogłoszenia i oferty pracy", "", {"MC115", "MC116", "MC117"}},
        {"UR2115", 1, "Tekst popularnonaukowy", "", {"MC118", "MC119", "MC120"}},
        // UMB Writing
        {"UW0106", 13, "Praca z domu", "", {"7"}, {{9, 1}}},
        {"UW0251",
         8,
         "Zbędne wyrazy: artykuł",
         "Pierwsza linijka jest przykładem.",
         {"BD007", "BD008", "BD009", "BD010", "BD011"},
         {},
         {{3, "A newspaper article"}}},
        {"UW0331", 22, "Wisielec: jedzenie", "", {"SL001", "SL002", "SL004", "SL005", "SL009"}},
        {"UW0401",
         23,
         "W kuchni - prezentacja słówek",
         "Najedź na słowo, aby zobaczyć tłumaczenie.",
         {"PR001", "PR002", "PR003", "PR004", "PR005"},
         {{2, 1}, {3, 1}, {4, 1}, {5, 0}},
         {{1, "kuchnia.jpg"}}},
        {"UW0515", 1, "Styl formalny - wybór zwrotu", "", {"MC121", "MC122", "MC123"}},
        {"UW0616", 2, "Styl formalny czy nieformalny?", "", {"TF038", "TF039", "TF040", "TF041"}},
        // UMB Speaking
        {"US0122",
         24,
         "W kawiarni - powiedz kwestię",
         "",
         {"DI001", "DI002", "DI003", "DI004", "DI005", "DI006"}},
        {"US0223",
         25,
         "W kawiarni - rozpoznaj kwestię",
         "",
         {"DI001", "DI002", "DI003", "DI004", "DI005", "DI006"}},
        {"US0340",
         26,
         "Rozmowa w kawiarni",
         "Włącz dymki, aby widzieć tekst.",
         {"DI001", "DI002", "DI003", "DI004", "DI005", "DI006"}},
        {"US0441",
         27,
         "Przeziębienie - uzupełnij dialog",
         "Masz trzy próby na każdą lukę.",
         {"DI021", "DI022", "DI023", "DI024", "DI025", "DI026"}},
        {"US0515", 1, "Wyrażanie opinii", "", {"MC124", "MC125", "MC126"}},
        {"US0615", 1, "Negocjowanie i kompromis", "", {"MC127", "MC128", "MC129"}},
        // UMB Use of English
        {"UU0115", 1, "Konstrukcje zaawansowane", "", {"MC020", "MC021", "MC022"}},
        {"UU0224",
         28,
         "Przeziębienie - brakujące wyrazy",
         "",
         {"DI021", "DI022", "DI023", "DI024", "DI025", "DI026"}},
        // Memory pairs: first text = pair number = second text = pair number.
        // clang-format off
        {"UU0338", 29, "Memory: dom", "",
         {"kitchen", "1", "kuchnia", "1",
          "bedroom", "2", "sypialnia", "2",
          "bathroom", "3", "łazienka", "3",
          "garden", "4", "ogród", "4",
          "window", "5", "okno", "5",
          "door", "6", "drzwi", "6",
          "stairs", "7", "schody", "7",
          "roof", "8", "dach", "8",
          "wall", "9", "ściana", "9",
          "floor", "10", "podłoga", "10",
          "ceiling", "11", "sufit", "11",
          "chair", "12", "krzesło", "12",
          "table", "13", "stół", "13",
          "bed", "14", "łóżko", "14",
          "mirror", "15", "lustro", "15"}},
        // clang-format on
        {"UU0414",
         30,
         "Krzyżówka: EXAM",
         "Hasło czytaj w zaznaczonej kolumnie.",
         {"KR001", "KR002", "KR003", "KR004"}},
        {"UU0515", 1, "Inwersja i konstrukcje emfatyczne", "", {"MC130", "MC131", "MC132"}},
        {"UU0615", 1, "Czasowniki złożone - poziom UMB", "", {"MC133", "MC134", "MC135"}},
        // UMB Listening
        {"UL0117", 16, "Konferencja - dyktando", "", {"5"}, {{9, 1}}},
        {"UL0236", 31, "Uprzejme odpowiedzi", "", {"ZB011", "ZB012", "ZB013"}},
        {"UL0335",
         32,
         "Pytania i odpowiedzi - poznajmy się",
         "",
         {"ZB001", "ZB002", "ZB003", "ZB004"}},
        {"UL0410",
         33,
         "Zwierzęta - odkryj obrazek",
         "",
         {"SL011", "SL012", "SL013", "SL014", "SL015", "SL016"}},
        {"UL0515", 1, "Zwroty z wykładów i wywiadów", "", {"MC136", "MC137", "MC138"}},
        {"UL0616",
         2,
         "Zwroty z audycji - prawda czy fałsz",
         "",
         {"TF042", "TF043", "TF044", "TF045"}},
        // UMB mock tests
        {"VR0106", 13, "Test: ogrody na dachach", "", {"8"}, {{9, 1}}},
        {"VR0215", 1, "Test: oszustwa w sieci", "", {"MC023", "MC024"}},
        {"VR0350", 14, "Test: list od Kasi", "", {"4"}, {{9, 1}}},
        {"VW0106", 13, "Test: reklamacja", "", {"9"}, {{9, 1}}},
        {"VW0248", 3, "Test: e-mail o wakacjach", "", {"2"}},
        {"VS0106", 13, "Test: pytanie o drogę", "", {"6"}, {{9, 1}}},
        {"VS0217", 16, "Test: konferencja", "", {"5"}, {{9, 1}}},
        {"VS0351",
         8,
         "Test: zbędne wyrazy",
         "",
         {"BD007", "BD008", "BD009", "BD010", "BD011"},
         {},
         {{3, "A newspaper article"}}},
        {"VU0115", 1, "Test: konstrukcje", "", {"MC021", "MC022"}},
        {"VU0217", 16, "Test: konferencja", "", {"5"}, {{9, 1}}},
        {"VU0306", 13, "Test: podróże", "", {"12"}, {{9, 1}}},
        {"VL0115", 1, "Test: komunikaty", "", {"MC015", "MC016"}},
        {"VL0217", 16, "Test: konferencja", "", {"5"}, {{9, 1}}},
    };
    return table;
}

const QList<Instruction> &instructions()
{
    static const QList<Instruction> table{
        {1, "15", "Read the text and choose the correct answer.",
         "Przeczytaj tekst i wybierz właściwą odpowiedź."},
        {2, "16", "Decide if the sentences are true or false.",
         "Zdecyduj, czy zdania są prawdziwe, czy fałszywe."},
        {3, "48", "Read the task and the model answer.",
         "Przeczytaj polecenie i przykładową odpowiedź."},
        {4, "30", "Listen to the words and learn them.", "Posłuchaj słówek i naucz się ich."},
        {5, "12", "Listen and write the sentence you hear.",
         "Posłuchaj i zapisz usłyszane zdanie."},
        {6, "13", "Put the words in the correct order.", "Ułóż wyrazy we właściwej kolejności."},
        {7, "47", "Complete the table.", "Uzupełnij tabelę."},
        {8, "51",
         "Some lines contain an extra word. Write it next to the line or tick the line "
         "if it is correct.",
         "Niektóre linijki zawierają zbędny wyraz. Wpisz go obok linijki lub zaznacz ją, "
         "jeśli jest poprawna."},
        {9, "20", "Listen to the dialogue.", "Posłuchaj dialogu."},
        {10, "21", "Listen to the dialogue and record your part.",
         "Posłuchaj dialogu i nagraj swoją rolę."},
        {11, "53", "Listen to the sentences and record them.", "Posłuchaj zdań i nagraj je."},
        {12, "52", "Answer the question, then compare your answer with the model.",
         "Odpowiedz na pytanie, a następnie porównaj odpowiedź ze wzorem."},
        {13, "06", "Complete the text with the missing words.",
         "Uzupełnij tekst brakującymi wyrazami."},
        {14, "50", "Choose the correct word for each gap.",
         "Wybierz właściwy wyraz do każdej luki."},
        {15, "19", "Put the words in the correct columns.",
         "Przyporządkuj wyrazy do właściwych kolumn."},
        {16, "17", "Listen and complete the text.", "Posłuchaj i uzupełnij tekst."},
        {17, "11", "Listen and choose the correct picture.",
         "Posłuchaj i wybierz właściwy obrazek."},
        {18, "42", "Listen to the dialogue and choose the correct line.",
         "Posłuchaj dialogu i wybierz właściwą kwestię."},
        {19, "18", "Match the words with their definitions.", "Dopasuj wyrazy do ich definicji."},
        {20, "27", "Match the verbs on the left with the words on the right.",
         "Połącz czasowniki z lewej kolumny z wyrazami z prawej."},
        {21, "49", "Put the lines of the dialogue in the correct order.",
         "Ułóż kwestie dialogu we właściwej kolejności."},
        {22, "31", "Guess the word letter by letter.", "Odgadnij wyraz litera po literze."},
        {23, "01", "Look at the picture and listen to the words.",
         "Obejrzyj obrazek i posłuchaj słówek."},
        {24, "22", "Say the line in English and record it.",
         "Powiedz kwestię po angielsku i nagraj ją."},
        {25, "23", "Listen and find the line you hear.", "Posłuchaj i wskaż usłyszaną kwestię."},
        {26, "40", "Listen to the conversation.", "Posłuchaj rozmowy."},
        {27, "41", "Listen and type the missing word.", "Posłuchaj i wpisz brakujący wyraz."},
        {28, "24", "Drag the words into the gaps in the dialogue.",
         "Przeciągnij wyrazy w luki w dialogu."},
        {29, "38", "Find the pairs of words that belong together.",
         "Znajdź pary pasujących do siebie wyrazów."},
        {30, "14", "Solve the crossword.", "Rozwiąż krzyżówkę."},
        {31, "36", "Listen to the question and choose the best reply.",
         "Posłuchaj pytania i wybierz najlepszą odpowiedź."},
        {32, "35", "Listen to the question and choose the matching answer.",
         "Posłuchaj pytania i wybierz pasującą odpowiedź."},
        {33, "10", "Listen and type the word you hear.", "Posłuchaj i wpisz usłyszany wyraz."},
        {34, "15", "Listen to the recording and choose the correct answer.",
         "Posłuchaj nagrania i wybierz właściwą odpowiedź."},
        {35, "15", "Choose the correct form to complete each sentence.",
         "Wybierz właściwą formę, aby uzupełnić każde zdanie."},
    };
    return table;
}

namespace {

// Id files: 5-character id, one separator, the payload (its inner grammar is the engine's).
const QStringList multipleChoice{
    "MC001 In the first paragraph the writer says that Gdańsk=is a small village.="
    "T_is worth a visit in every season.=is too crowded in summer.=is difficult to reach.=#",
    // "[HS_WAV_name]" draws a loudspeaker that plays on_cd/Sample/name.wav.
    "MC002 [HS_WAV_gdansk_station] Anna went to the old town=T_on foot.=by bus.=by bike.="
    "by taxi.=#",
    "MC003 What did Anna like <b> most? </b>=The weather.=The shops.="
    "T_The view from the church tower.=The food.=#",
    "MC004 She <b> usually </b> ... to school by bus.=go=T_goes=is going=going=#",
    // One question may run over several lines of one id; the lines are joined as they stand.
    "MC005 Look! It ... outside.=rains=",
    "MC005 T_is raining=has rained=rain=#",
    "MC006 I ... my homework right now.=do=T_am doing=does=have done=#",
    "MC007 Where does the train to Warsaw leave from?=Platform 2.=T_Platform 5.=Platform 7.=#",
    "MC008 What time does the museum close today?=At 4 p.m.=At 5 p.m.=T_At 6 p.m.=At 7 p.m.=#",
    "MC009 The text is mainly about=T_a school trip.=a birthday party.=a football match.="
    "a new teacher.=#",
    "MC010 Why was Tom late?=He missed the bus.=T_He forgot his ticket.=He was ill.=#",
    "MC011 How did the students feel at the end of the day?=Bored.=Angry.=T_Tired but happy.="
    "Worried.=#",
    "MC012 If I ... more time, I would learn Spanish.=have=T_had=will have=am having=#",
    "MC013 This is the ... film I have ever seen.=good=better=T_best=most good=#",
    "MC014 We have lived here ... 2010.=for=T_since=from=ago=#",
    "MC015 The speaker is talking to=T_a group of tourists.=a doctor.=his sister.=#",
    "MC016 What will the weather be like tomorrow?=Sunny.=T_Windy and cold.=Hot.=Foggy.=#",
    "MC017 According to the article, working from home <BR> has made people=less productive.="
    "T_more flexible about where they live.=unwilling to travel.=more dependent on offices.=#",
    "MC018 [HS_WAV_praca_ankieta] In paragraph 2, the word 'It' refers to=the city.="
    "T_the survey.=the company.=the weekend.=#",
    "MC019 The author's attitude towards working from home is=enthusiastic.=indifferent.="
    "T_balanced.=hostile.=#",
    "MC020 Hardly ... the station when the train left.=I had reached=T_had I reached="
    "I reached=did I reach=#",
    "MC021 She suggested ... a taxi.=to take=T_taking=take=that taking=#",
    "MC022 By the time you arrive, we ... dinner.=will finish=T_will have finished=finish="
    "are finishing=#",
    "MC023 The main purpose of the text is to=T_warn readers about online scams.="
    "sell a product.=describe a holiday.=#",
    "MC024 Which statement is true about the museum?=It is closed on Mondays.="
    "T_It offers free entry on Sundays.=It has no café.=#",
    "MC139 According to the survey, one in three people who work from home="
    "earns less money.=T_feels lonely.=sleeps badly.=wants to move to the city.=#",
    // ORL Use of English
    "MC025 Last Saturday we ... a film at the cinema.=see=T_saw=seen=have seen=#",
    "MC026 ... you go to school yesterday?=T_Did=Do=Were=Have=#",
    "MC027 My grandparents ... in a small village when they were young.=live=T_lived="
    "were live=living=#",
    "MC028 I ... to London three times so far.=went=T_have been=was=am going=#",
    "MC029 We ... Tom at the party last night.=have met=T_met=meet=have meet=#",
    "MC030 ... you ever eaten sushi?=Did=Were=T_Have=Do=#",
    "MC031 My room is ... than my sister's.=big=T_bigger=more big=biggest=#",
    "MC032 This is the ... exercise in the book.=more difficult=difficultest="
    "T_most difficult=difficult=#",
    "MC033 Today is not as ... as yesterday.=colder=T_cold=coldest=more cold=#",
    "MC034 My uncle is ... engineer.=a=T_an=the=-=#",
    "MC035 Could you close ... door, please?=a=an=T_the=-=#",
    "MC036 I usually have ... breakfast at seven.=a=the=an=T_-=#",
    "MC037 My birthday is ... May.=on=at=T_in=by=#",
    "MC038 The lesson starts ... nine o'clock.=in=on=T_at=by=#",
    "MC039 We don't go to school ... Sundays.=in=T_on=at=for=#",
    "MC040 The cat is sleeping ... the table.=T_under=between=at=through=#",
    "MC041 The bank is ... the post office and the chemist's.=next=T_between=among="
    "opposite to=#",
    "MC042 There is a picture ... the wall.=in=at=T_on=into=#",
    "MC043 You ... wear a helmet when you ride a bike. It's safer.=T_should=mustn't=can't="
    "don't have=#",
    "MC044 ... I borrow your pen, please?=Must=T_Can=Should=Have=#",
    "MC045 You ... smoke in the hospital. It's not allowed.=don't have to=T_mustn't="
    "needn't=shouldn't to=#",
    "MC046 Look at those clouds! It ... rain.=will=T_is going to=goes to=rains=#",
    "MC047 I'm tired. - Wait, I ... make you a cup of tea.=am going to=T_will=am="
    "going to=#",
    "MC048 We ... visit our cousins next weekend. We bought the tickets yesterday.=will="
    "T_are going to=go to=would=#",
    "MC049 Is there ... milk in the fridge?=some=T_any=many=a=#",
    "MC050 How ... money have you got?=many=T_much=any=lot=#",
    "MC051 There aren't ... people in the park today.=much=T_many=some=a lot=#",
    "MC052 If it rains tomorrow, we ... at home.=stay=stayed=T_will stay=would stay=#",
    "MC053 If you ... hard, you will pass the exam.=will study=T_study=studied=studying=#",
    "MC054 I'll call you if I ... the tickets.=will get=got=T_get=getting=#",
    "MC055 This bridge ... in 1920.=built=T_was built=is building=has build=#",
    "MC056 English ... all over the world.=speaks=is speaking=T_is spoken=spoke=#",
    "MC057 The letters ... every morning.=deliver=T_are delivered=are delivering="
    "delivered=#",
    "MC058 Can you ... my dog while I'm on holiday?=look at=T_look after=look for="
    "look up=#",
    "MC059 Please ... the light. It's dark in here.=turn off=T_turn on=turn down=turn up=#",
    "MC060 What time do you usually ... in the morning?=get off=get on=T_get up=get in=#",
    "MC061 She is a very ... person. Everybody likes her.=friend=friendship=T_friendly="
    "friendliness=#",
    "MC062 Everybody was very ... to me during my stay.=kindness=T_kind=kindly=unkindness=#",
    "MC063 My brother wants to be a ... .=science=scientific=T_scientist=sciences=#",
    "MC064 This book isn't mine. It's ... .=her=she=T_hers=herself=#",
    "MC065 They made the cake ... .=theirselves=them=T_themselves=their=#",
    "MC066 ... is your favourite singer?=What=T_Who=Which one=Whose=#",
    // Present tenses, continuing MC004-MC006.
    "MC140 Water ... at 100 degrees Celsius.=is boiling=T_boils=boil=boiled=#",
    "MC141 Listen! Somebody ... at the door.=knocks=T_is knocking=knock=has knocked=#",
    "MC142 My father ... in a bank. He is a cashier.=is working=T_works=work=working=#",
    "MC143 ... your sister like chocolate?=Is=Do=T_Does=Has=#",
    "MC144 We ... for the bus at the moment.=wait=waits=T_are waiting=is waiting=#",
    "MC145 I ... understand this word. Can you help me?=am not=T_don't=doesn't=not=#",
    "MC146 This week my parents ... in Spain on holiday.=stay=T_are staying=stays="
    "is staying=#",
    "MC147 How often ... you play tennis?=are=T_do=does=is=#",
    // ORL Reading
    "MC067 DANCE CLASSES <BR> Every Tuesday at 6 p.m. in the school hall. "
    "No experience needed! <BR> The classes are for=professional dancers only.="
    "T_anyone, also complete beginners.=teachers.=parents.=#",
    "MC068 When do the classes take place?=Every day.=On Tuesday mornings.="
    "T_On Tuesday evenings.=At weekends.=#",
    "MC069 Where are the classes?=In a sports club.=T_At school.=In a park.=At a theatre.=#",
    // ORL Writing
    "MC070 Which is the best way to begin a letter to a friend?=Dear Sir or Madam,=T_Hi Tom,="
    "To whom it may concern,=Yours sincerely,=#",
    "MC071 Which sentence thanks somebody for a letter?=T_Thanks for your letter.="
    "I look forward to your reply.=Sorry for the late answer.=See you soon.=#",
    "MC072 Which is the best ending of a letter to a friend?=Yours faithfully,="
    "T_Best wishes,=Dear Anna,=Good morning,=#",
    // ORL Speaking
    "MC073 Your friend says: I've passed my driving test! You answer:=T_Congratulations!="
    "Never mind.=Bless you!=Help yourself.=#",
    "MC074 Somebody says: Thank you very much! You answer:=Excuse me.=T_You're welcome.="
    "The same to you.=Good luck.=#",
    "MC075 You don't understand the teacher. You say:=What?=T_Could you repeat that, please?="
    "I don't mind.=It doesn't matter.=#",
    "MC076 The shop assistant says: Can I help you? You answer:=T_Yes, I'm looking for a jumper.="
    "Yes, you can help.=No, I'm fine, thank you to you.=I help you.=#",
    "MC077 You want to know the price. You ask:=How many is it?=T_How much is it?="
    "What costs it?=How is the price?=#",
    "MC078 You want to try on a pair of jeans. You ask:=Can I try them?=T_Can I try them on?="
    "Can I wear them out?=Do I try them?=#",
    // ORL Listening
    "MC079 On the phone you want to speak to Kasia. You say:=I am Kasia.=T_Can I speak to Kasia, "
    "please?=Who is Kasia?=Here is Kasia.=#",
    "MC080 Somebody calls and says: Is that Mark? You are Mark. You say:=T_Yes, speaking.="
    "Yes, I'm here.=Yes, that's him.=Mark is me.=#",
    "MC081 The person is not at home. You say:=She is not here. Go away.="
    "T_I'm sorry, she's out. Can I take a message?=Call later, OK?=She isn't.=#",
    // UMB Reading
    "MC082 'Although the plot is slow at first, the last chapters are impossible to put down.' "
    "<BR> The reviewer thinks the book=is boring from beginning to end.=T_gets much better "
    "towards the end.=is too short.=should be made into a film.=#",
    "MC083 'The characters, however, remain flat and predictable.' <BR> The reviewer criticises="
    "the ending.=the language.=T_the people in the story.=the cover.=#",
    "MC084 Overall, the review is=enthusiastic.=T_mixed.=entirely negative.=neutral.=#",
    "MC085 'Teenagers need between eight and ten hours of sleep, yet most get far less.' <BR> "
    "The writer says that most teenagers=sleep too long.=T_do not sleep enough.="
    "sleep exactly nine hours.=do not need sleep.=#",
    "MC086 'Screens emit blue light, which tricks the brain into thinking it is still day.' "
    "<BR> Screens make it harder to sleep because they=are too loud.=T_confuse the brain about "
    "the time.=make people hungry.=are too heavy.=#",
    "MC087 The main aim of the article is to=sell a new bed.=T_give advice on healthy sleep.="
    "describe a scientific career.=criticise schools.=#",
    "MC088 'Extreme weather events, once rare, have become almost routine.' <BR> This means "
    "that extreme weather=has disappeared.=T_now happens regularly.=was common in the past.="
    "is impossible to predict.=#",
    "MC089 The word 'routine' in the text is closest in meaning to=surprising.=T_ordinary.="
    "dangerous.=exciting.=#",
    "MC090 What does the author recommend?=Moving to another country.=T_Acting locally, for "
    "example saving energy.=Ignoring the news.=Buying a bigger car.=#",
    "MC091 'I am writing to express my disappointment at the closure of our local library.' "
    "<BR> The writer is=T_unhappy about a decision.=thanking the council.="
    "applying for a job.=inviting readers to a party.=#",
    "MC092 The writer suggests that the library=should sell its books.=T_could be run by "
    "volunteers.=should open a café.=is too small.=#",
    "MC093 The tone of the letter is=humorous.=T_serious but polite.=aggressive.=indifferent.=#",
    "MC094 'Some teachers fear that students will simply let software do their homework.' "
    "<BR> The teachers are worried that students will=T_stop thinking for themselves.="
    "buy more computers.=leave school early.=write longer essays.=#",
    "MC095 The article presents=only the advantages of AI.=only the dangers of AI.="
    "T_both sides of the debate.=no opinion at all.=#",
    "MC096 'Used wisely, such tools can free teachers to focus on individual students.' <BR> "
    "The writer believes that AI=will replace teachers.=T_can help teachers if used well.="
    "is too expensive for schools.=should be banned.=#",
    "MC097 'Every summer the narrow streets are flooded with visitors.' <BR> 'Flooded' "
    "means here=covered with water.=T_filled with very many people.=closed.=cleaned.=#",
    "MC098 Local residents complain mainly about=T_noise and high rents.=the weather.="
    "the lack of hotels.=public transport prices.=#",
    "MC099 Which solution does the city plan to introduce?=Closing the airport.="
    "T_A daily limit of visitors.=Free museums.=More cruise ships.=#",
    "MC100 Why did Marta decide to volunteer abroad?=To earn a lot of money.="
    "T_To gain experience and help others.=Because her school made her.=To learn to drive.=#",
    "MC101 'At first I felt completely out of my depth.' <BR> Marta means that at first she="
    "T_felt unprepared for the situation.=was afraid of water.=was bored.=felt very confident.=#",
    "MC102 What was the most valuable lesson for Marta?=How to cook local food.="
    "T_How to work in a team with people from different cultures.=How to save money.="
    "How to speak Spanish perfectly.=#",
    "MC103 The sharing economy is based on the idea of=buying more things.="
    "T_using things instead of owning them.=working from home.=saving money in banks.=#",
    "MC104 According to the text, car sharing is popular mainly in=villages.=T_large cities.="
    "the mountains.=small islands.=#",
    "MC105 The author's main concern is that sharing platforms=are too cheap.="
    "T_do not always protect workers.=are boring.=are only for young people.=#",
    "MC106 'Why pay for a gym when the park is free?' <BR> The writer wants to=sell gym "
    "memberships.=T_encourage readers to exercise outdoors.=complain about parks.="
    "describe a gym.=#",
    "MC107 'Do not miss this unique opportunity - book today!' <BR> The purpose of this "
    "sentence is to=inform.=T_persuade.=apologise.=warn.=#",
    "MC108 'Please note that the pool will be closed for repairs until 15 May.' <BR> The "
    "purpose of this sentence is to=T_inform.=entertain.=persuade.=complain.=#",
    "MC109 'The new law has been met with fierce opposition.' <BR> 'Fierce' means=weak.="
    "T_very strong.=quiet.=unexpected.=#",
    "MC110 'The results were negligible.' <BR> 'Negligible' means=T_very small, not important.="
    "excellent.=dangerous.=surprising.=#",
    "MC111 'She is reluctant to share her opinion.' <BR> 'Reluctant' means=eager.="
    "T_not willing.=proud.=able.=#",
    "MC112 Choose the best heading for a paragraph about cheap ways to travel.="
    "T_Seeing the world on a budget=The history of trains=Why hotels are expensive="
    "Life in the mountains=#",
    "MC113 Choose the best heading for a paragraph about how dogs help people in hospitals.="
    "Dangerous dogs=T_Four-legged therapists=Pet food prices=Dogs and cats at home=#",
    "MC114 Choose the best heading for a paragraph about teenagers and part-time jobs.="
    "T_Earning while learning=School holidays abroad=The best sports for teenagers="
    "How to save energy=#",
    "MC115 'Part-time sales assistant wanted. Weekends only. Experience preferred but not "
    "essential.' <BR> To apply, you=must have experience.=T_do not need experience.="
    "must work every day.=must be a student.=#",
    "MC116 'Applicants should be fluent in English and German.' <BR> The job requires="
    "T_two foreign languages.=a driving licence.=a university degree.=computer skills only.=#",
    "MC117 'The successful candidate will be offered a flexible schedule.' <BR> This means "
    "that=the job has no breaks.=T_working hours can be adjusted.=the pay is high.="
    "the job is for one day only.=#",
    "MC118 'The hypothesis was tested in a series of experiments.' <BR> A 'hypothesis' is="
    "T_an idea that has to be checked.=a proven fact.=a laboratory.=a scientist.=#",
    "MC119 'The findings suggest a link between diet and memory.' <BR> The research shows="
    "that diet has no influence on memory.=T_that diet and memory may be connected.="
    "that memory improves with age.=nothing new.=#",
    "MC120 'Further research is needed.' <BR> The scientists think that=the problem is "
    "solved.=T_more studies should be done.=research is too expensive.=the results are wrong.=#",
    // UMB Writing
    "MC121 Which opening is correct in a formal letter to a company?=Hi there,="
    "T_Dear Sir or Madam,=Hello my friend,=Dear Mr,=#",
    "MC122 Which sentence is the most formal?=Can you send me the info?="
    "T_I would be grateful if you could send me further information.=Send me the info, please."
    "=Gimme the info.=#",
    "MC123 A formal letter beginning 'Dear Sir or Madam' ends with=Yours sincerely,="
    "T_Yours faithfully,=Love,=Cheers,=#",
    // UMB Speaking
    "MC124 Which phrase introduces your own opinion?=T_As far as I'm concerned,="
    "As a result,=On the other hand,=For example,=#",
    "MC125 Which phrase shows partial agreement?=I totally disagree.=T_I see your point, but...="
    "Exactly!=No way!=#",
    "MC126 Which phrase helps you gain time to think?=T_That's an interesting question. Let me "
    "think.=I don't know.=Next question, please.=Whatever.=#",
    "MC127 Which phrase suggests a compromise?=T_Why don't we meet halfway?=It's my way or "
    "nothing.=Forget it.=I don't care.=#",
    "MC128 Which phrase politely rejects a suggestion?=That's a stupid idea.="
    "T_I'm afraid that wouldn't work for me.=No.=Are you crazy?=#",
    "MC129 Which phrase asks for the other person's opinion?=T_What's your view on this?="
    "Listen to me.=I'm sure I'm right.=Let's change the subject.=#",
    // UMB Use of English
    "MC130 Never ... such a beautiful sunset.=I have seen=T_have I seen=I saw=saw I=#",
    "MC131 It was Tom ... broke the window.=what=T_who=which=whose=#",
    "MC132 Not until the end of the film ... who the killer was.=we realised="
    "T_did we realise=we did realise=realised we=#",
    "MC133 The meeting has been ... until next week.=put up=T_put off=put on=put out=#",
    "MC134 I can't ... his rude behaviour any longer.=put up=T_put up with=put off="
    "put down=#",
    "MC135 She finally ... smoking after ten years.=gave up to=gave in=T_gave up=gave off=#",
    // UMB Listening
    "MC136 The lecturer says: 'To put it another way...'. She is going to=T_explain the same "
    "idea differently.=finish the lecture.=tell a joke.=ask a question.=#",
    "MC137 The interviewer asks: 'Could you elaborate on that?'. He wants the guest to="
    "stop talking.=T_give more details.=change the topic.=leave the studio.=#",
    "MC138 The speaker says: 'Last but not least...'. This introduces=the first point.="
    "T_the final point.=a question.=a mistake.=#",
};

const QStringList trueFalse{
    "TF001 T_Marek and Anna have been neighbours for five years.=",
    "TF001 Marek has got two dogs.=",
    "TF002 T_Anna often helps Marek in the garden.=",
    "TF003 The neighbours never talk to each other.=",
    "TF004 T_There is a street party every June.=",
    // A "#" splits one line into two statements.
    "TF005 T_The party starts at noon.#Everybody has to bring a cake.=",
    // ORL Use of English: is the sentence correct?
    "TF006 T_She has lived here since 2015.=",
    "TF007 He don't like coffee.=",
    "TF008 T_There are a lot of people in the square.=",
    "TF009 I am agree with you.=",
    "TF010 T_We went to the cinema yesterday.=",
    "TF011 She can to swim very well.=",
    "TF012 T_My brother is older than me.=",
    "TF013 I have seen him last week.=",
    // ORL Reading: signs
    "TF014 T_The sign 'No entry' means that you cannot go in.=",
    "TF015 'Out of order' means that the machine works well.=",
    "TF016 T_'Sold out' means that there are no more tickets.=",
    "TF017 'Wet paint' means that you can sit on the bench.=",
    // ORL Writing: e-mails
    "TF018 T_An e-mail to a friend can begin with 'Hi'.=",
    "TF019 You should write the whole e-mail in capital letters.=",
    "TF020 T_It is a good idea to answer all the questions from your friend's e-mail.=",
    "TF021 'Yours faithfully' is a good ending for an e-mail to your cousin.=",
    // ORL Listening: announcements
    "TF022 T_'Boarding' means getting on a plane.=",
    "TF023 'The train is delayed' means that it is early.=",
    "TF024 T_'Platform' is the place where you get on a train.=",
    "TF025 'Departures' shows the planes that are arriving.=",
    // UMB Reading
    "TF026 T_In 'The plan fell through', the plan failed.=",
    "TF027 'She was over the moon' means that she was disappointed.=",
    "TF028 T_'It costs an arm and a leg' means that it is very expensive.=",
    "TF029 'He got cold feet' means that he felt ill.=",
    "TF030 T_'Warsaw is the capital of Poland' is a fact.=",
    "TF031 'Summer is the best season of the year' is a fact.=",
    "TF032 T_'The museum opened in 1998' is a fact.=",
    "TF033 'This film is far too long' is a fact.=",
    "TF034 T_'However' introduces a contrast.=",
    "TF035 'Therefore' introduces an example.=",
    "TF036 T_'Moreover' adds more information.=",
    "TF037 'Although' introduces a result.=",
    // UMB Writing: register
    "TF038 T_'I look forward to hearing from you' is formal.=",
    "TF039 'Hi guys' is suitable for a letter to a company.=",
    "TF040 T_Contractions such as 'I'm' are typical of informal writing.=",
    "TF041 'Gonna' is correct in a formal essay.=",
    // UMB Listening: phrases from broadcasts
    "TF042 T_'Stay tuned' means: do not switch off the radio.=",
    "TF043 'Breaking news' is news about something that happened long ago.=",
    "TF044 T_A 'guest speaker' is invited to talk to an audience.=",
    "TF045 'To sum up' introduces the first point of a talk.=",
};

const QStringList definitions{
    "DF001 reliable=someone you can trust and depend on=",
    "DF002 generous=happy to give money, time or help to others=",
    "DF003 stubborn=not willing to change your opinion=",
    "DF004 curious=wanting to know or learn about something=",
    "DF005 cautious=careful to avoid <B>danger</B> or risks=",
    "DF006 ambitious=having a strong wish to be successful=",
    "DF007 headline=the title of a newspaper article, printed in large letters=",
    "DF008 editor=the person who decides what is published in a newspaper=",
    "DF009 subscription=money you pay regularly to receive a magazine=",
    "DF010 column=a regular article by the same writer=",
    "DF011 deadline=the time by which a piece of work must be finished=",
    "DF012 source=a person or document that gives a journalist information=",
};

// Column headings carry 0; a word carries the number of its column.
const QStringList columns{
    "DD001 Nouns=0=",     "DD002 Verbs=0=",   "DD003 Adjectives=0=", "DD004 table=1=",
    "DD005 happiness=1=", "DD006 teacher=1=", "DD007 swim=2=",       "DD008 forget=2=",
    "DD009 arrive=2=",    "DD010 noisy=3=",   "DD011 careful=3=",    "DD012 expensive=3=",
    "DD013 Food=0=",      "DD014 Clothes=0=", "DD015 Furniture=0=",  "DD016 rice=1=",
    "DD017 carrot=1=",    "DD018 soup=1=",    "DD019 jacket=2=",     "DD020 scarf=2=",
    "DD021 trousers=2=",  "DD022 sofa=3=",    "DD023 wardrobe=3=",   "DD024 shelf=3=",
};

// Left word # stored part = number of the right word in the exercise's right column.
const QStringList matching{
    "US001 make#robić=1=",  "US002 do#robić=2=",   "US003 take#brać=3=",
    "US004 catch#łapać=4=", "US005 pay#płacić=5=",
};

// The first id of an exercise is the header; "$" opens an input cell, "*" separates answers.
const QStringList tables{
    "WT001 Infinitive=Past Simple=Past Participle=",
    "WT002 go=$went=$gone=",
    "WT003 be=$was*were=$been=",
    "WT004 $write=wrote=$written=",
    "WT005 buy=$bought=$bought=",
};

// Model recording = sentence.
const QStringList sentenceRecording{
    "ZN001 zn001=My name is Kasia and I live in Poznań.=",
    "ZN002 zn002=I'm seventeen years old.=",
    "ZN003 zn003=I'm interested in music and sport.=",
    "ZN004 zn004=In the future I'd like to be a doctor.=",
};

// Not shown = question = model answer.
const QStringList questions{
    "PO001 1=What do you usually do at weekends?="
    "At weekends I usually meet my friends or go to the cinema.=",
    "PO002 2=What is your favourite school subject and why?="
    "My favourite subject is biology because I love nature.=",
    "PO003 3=Where would you like to go on holiday?="
    "I would like to go to Italy because I love Italian food.=",
};

// Line = extra word (empty when the line is correct) = 1 for the example line.
const QStringList extraWords{
    "BD001 I have been lived in Kraków for ten years.=been=1=",
    "BD002 Last summer we went to the seaside.==0=",
    "BD003 We stayed at in a small hotel near the beach.=at=0=",
    "BD004 The weather was very much sunny every day.=much=0=",
    "BD005 I swam in the sea and played volleyball.==0=",
    "BD006 My sister she took a lot of photos.=she=0=",
    "BD007 Had I known about the meeting, I would have been come.=been=1=",
    "BD008 The report, which it was published last week, caused a stir.=it=0=",
    "BD009 Despite of the rain, the match went ahead.=of=0=",
    "BD010 She has been working here since 2015.==0=",
    "BD011 Not only did he apologise, but he also offered to pay.==0=",
};

// Field files: the id is field 1.
// Id = position of the key letter = answer = clue. The key letters spell EXAM.
const QStringList crosswords{
    "KR001=2=TEACHER=nauczyciel=",
    "KR002=3=TAXI=taksówka=",
    "KR003=1=APPLE=jabłko=",
    "KR004=3=SUMMER=lato=",
};

// Id = recording = sentence = translation.
const QStringList sentences{
    "ZA001=za001=I get up at seven o'clock.=Wstaję o siódmej.=",
    "ZA002=za002=My brother goes to school by bike.=Mój brat jeździ do szkoły rowerem.=",
    "ZA003=za003=We have dinner at six.=Jemy obiad o szóstej.=",
    "ZA004=za004=She never drinks coffee in the evening.=Ona nigdy nie pije kawy wieczorem.=",
    "ZA005=za005=Our teacher gives us a lot of homework.="
    "Nasz nauczyciel zadaje nam dużo prac domowych.=",
    "ZA006=za006=Can I open the window, please?=Czy mogę otworzyć okno?=",
    "ZA007=za007=The lesson starts at half past eight.="
    "Lekcja zaczyna się o wpół do dziewiątej.=",
    "ZA008=za008=I forgot my English book yesterday.="
    "Wczoraj zapomniałem podręcznika do angielskiego.=",
};

// Id = question recording = question = answer (35) or translation (36) = reply = reply
// translation = reply recording.
const QStringList sentencesNew{
    "ZB001=zb001=Where are you from?=I'm from Poland.====",
    "ZB002=zb002=How old are you?=I'm seventeen.====",
    "ZB003=zb003=What do you do in your free time?=I play the guitar.====",
    "ZB004=zb004=Have you got any brothers or sisters?=Yes, I've got one sister.====",
    "ZB011=zb011=Would you like some tea?=Czy napijesz się herbaty?=Yes, please, with milk.="
    "Tak, poproszę, z mlekiem.=zb011r=",
    "ZB012=zb012=Could you tell me the way to the station?="
    "Czy mógłbyś wskazać mi drogę na dworzec?=Sure, go straight on and turn left.="
    "Jasne, idź prosto i skręć w lewo.=zb012r=",
    "ZB013=zb013=What a lovely day, isn't it?=Piękny dzień, prawda?="
    "Yes, it's really warm for April.=Tak, jak na kwiecień jest naprawdę ciepło.=zb013r=",
};

// Id = dialogue line, in its right order.
const QStringList paragraphs{
    "AK001=Receptionist: Good evening. How can I help you?=",
    "AK002=Guest: Hello. I booked a room for two nights.=",
    "AK003=Receptionist: Could I have your name, please?=",
    "AK004=Guest: Yes, it's Nowak. Piotr Nowak.=",
    "AK005=Receptionist: Thank you, Mr Nowak. Your room is on the third floor. <BR> "
    "Here is your key.=",
    "AK006=Guest: Thanks a lot. What time is breakfast?=",
};

// Id = recording = role = speaker = text = translation = 0. "[WYBIERZ]" opens a choice line
// (the right option first, options split at "#"); "<word>" marks a gap.
const QStringList dialogues{
    "DI001=di001=1=Waiter=Good morning. What can I get you?=Dzień dobry. Co podać?=0=",
    "DI002=di002=2=Anna=A cup of coffee and a piece of cheesecake, please.="
    "Poproszę filiżankę kawy i kawałek sernika.=0=",
    "DI003=di003=1=Waiter=Would you like milk in your coffee?="
    "Czy życzy pani sobie mleko do kawy?=0=",
    "DI004=di004=2=Anna=No, thank you. Just sugar.=Nie, dziękuję. Tylko cukier.=0=",
    "DI005=di005=1=Waiter=Here you are. That's nine złoty fifty.="
    "Proszę bardzo. Razem dziewięć złotych pięćdziesiąt.=0=",
    "DI006=di006=2=Anna=Here's ten. Keep the change.=Proszę, dziesięć. Reszty nie trzeba.=0=",
    "DI011=di011=1=Clerk=Good afternoon. Where would you like to go?="
    "Dzień dobry. Dokąd chce pan jechać?=0=",
    "DI012=di012=2=Passenger=[WYBIERZ]A return ticket to Wrocław, please.#"
    "A ticket is Wrocław, please.#I go Wrocław tomorrow.="
    "Poproszę bilet powrotny do Wrocławia.=0=",
    "DI013=di013=1=Clerk=First or second class?=Pierwsza czy druga klasa?=0=",
    "DI014=di014=2=Passenger=[WYBIERZ]Second class, please.#Second classes, thanks you.#"
    "The class is second.=Druga klasa, poproszę.=0=",
    "DI015=di015=1=Clerk=That's eighty złoty. The train leaves from platform three.="
    "Osiemdziesiąt złotych. Pociąg odjeżdża z peronu trzeciego.=0=",
    "DI016=di016=2=Passenger=[WYBIERZ]Thank you very much.#You are welcome.#Yes, I leave.="
    "Dziękuję bardzo.=0=",
    "DI021=di021=1=Kate=Hi Mark! Where <were> you yesterday?=Cześć Mark! Gdzie byłeś wczoraj?=0=",
    "DI022=di022=2=Mark=I was at home. I <had> a terrible cold.="
    "Byłem w domu. Miałem okropne przeziębienie.=0=",
    "DI023=di023=1=Kate=Oh no! Are you <feeling> better now?=O nie! Czujesz się już lepiej?=0=",
    "DI024=di024=2=Mark=Yes, much <better>, thanks.=Tak, dużo lepiej, dzięki.=0=",
    "DI025=di025=1=Kate=Great. We're <going> to the cinema tonight. Do you want to come?="
    "Świetnie. Idziemy dziś do kina. Chcesz iść z nami?=0=",
    "DI026=di026=2=Mark=Sure! What time <shall> we meet?=Jasne! O której się spotkamy?=0=",
};

// Id = sound = Polish sentence = English sentence = right picture = two other pictures.
const QStringList comprehension{
    "RZ001=rz001=Kot śpi na kanapie.=The cat is sleeping on the sofa.="
    "kot_kanapa=pies_ogrod=kot_drzewo=",
    "RZ002=rz002=Chłopiec gra w piłkę nożną.=The boy is playing football.="
    "chlopiec_pilka=chlopiec_rower=dziewczynka_pilka=",
    "RZ003=rz003=Na stole leżą trzy jabłka.=There are three apples on the table.="
    "trzy_jablka=dwa_jablka=trzy_gruszki=",
    "RZ004=rz004=Pada deszcz, a kobieta ma parasol.=It's raining and the woman has an umbrella.="
    "deszcz_parasol=slonce_parasol=deszcz_kaptur=",
};

// Id = topic = sound = word = translation = label left, top = spot left, top, width, height.
const QStringList presentations{
    "PR001=kuchnia=fridge=fridge=lodówka=40=60=20=80=120=220=",
    "PR002=kuchnia=cooker=cooker=kuchenka=200=150=180=170=140=160=",
    "PR003=kuchnia=sink=sink=zlew=350=120=330=140=120=90=",
    "PR004=kuchnia=kettle=kettle=czajnik=480=90=470=110=60=70=",
    "PR005=kuchnia=chair=chair=krzesło=560=300=540=320=90=160=",
};

// slowka.txt: id = word = translation = part of speech = example = its translation = recording.
const QStringList words{
    "SL001=bread=chleb=n=I buy fresh bread every morning.="
    "Codziennie rano kupuję świeży chleb.=bread=",
    "SL002=cheese=ser=n=This cheese comes from Italy.=Ten ser pochodzi z Włoch.=cheese=",
    "SL003=butter=masło=n=Put some butter on the toast.=Posmaruj tost masłem.=butter=",
    "SL004=milk=mleko=n=Is there any milk in the fridge?=Czy jest mleko w lodówce?=milk=",
    "SL005=apple=jabłko=n=An apple a day keeps the doctor away.="
    "Jedno jabłko dziennie trzyma lekarza z daleka.=apple=",
    "SL006=egg=jajko=n=I'd like a boiled egg.=Poproszę jajko na twardo.=egg=",
    "SL007=cake=ciasto=n=Mum has baked a chocolate cake.=Mama upiekła ciasto czekoladowe.=cake=",
    "SL008=shop=sklep=n=The shop opens at eight.=Sklep otwierają o ósmej.=shop=",
    "SL009=cheap=tani=adj=These shoes were really cheap.=Te buty były naprawdę tanie.=cheap=",
    "SL010=expensive=drogi=adj=London is an expensive city.=Londyn to drogie miasto.=expensive=",
    "SL011=dog=pies=n=Our dog loves long walks.=Nasz pies uwielbia długie spacery.=dog=",
    "SL012=cat=kot=n=The cat is sleeping.=Kot śpi.=cat=",
    "SL013=horse=koń=n=She rides a horse every Sunday.=Ona jeździ konno w każdą niedzielę.=horse=",
    "SL014=cow=krowa=n=The cow is in the field.=Krowa jest na łące.=cow=",
    "SL015=bird=ptak=n=A bird is singing.=Ptak śpiewa.=bird=",
    "SL016=fish=ryba=n=We had fish for dinner.=Na obiad jedliśmy rybę.=fish=",
};

}  // namespace

const QStringList &itemLines(Source source)
{
    static const QStringList none;
    switch (source) {
    case Source::Rmc:
        return multipleChoice;
    case Source::Rtf:
        return trueFalse;
    case Source::Rdf:
        return definitions;
    case Source::Rdd:
        return columns;
    case Source::Ust:
        return matching;
    case Source::Wpt:
        return tables;
    case Source::Zdn:
        return sentenceRecording;
    case Source::Pod:
        return questions;
    case Source::Bad:
        return extraWords;
    case Source::Krz:
        return crosswords;
    case Source::Zd1:
        return sentences;
    case Source::Zd2:
        return sentencesNew;
    case Source::Add:
        return paragraphs;
    case Source::Dia:
        return dialogues;
    case Source::Roz:
        return comprehension;
    case Source::Pre:
        return presentations;
    case Source::Slowka:
        return words;
    default:
        return none;
    }
}

const QList<Block> &blocks(Source source)
{
    // Gap-fill texts: "$" opens a gap, "\" separates answers (in choice mode the first is the
    // right one), "+" stands for a space, "@" breaks the paragraph.
    static const QList<Block> gapFill{
        {1,
         {"<EXA> Last July my family and I went to the seaside. </EXA> @",
          "We $stayed in a small hotel $near\\next+to the beach. Every morning we $had breakfast",
          "on the terrace and then we $went\\walked to the beach. @",
          "One day it $rained all day, so we $visited an old lighthouse. It was",
          "<the best> day of the holiday!"}},
        {2,
         {"My best friend Ola $lives\\live\\living in the same street as me. We have known each",
          "other since we $were\\was\\are five. Ola is very $friendly\\friend\\friendship and she",
          "always $helps\\help\\helping me with my homework. @",
          "Next year we $are\\is\\be going to the same school."}},
        {3,
         {"<B> The Baltic Sea </B> @",
          "The Baltic Sea is one of the $youngest seas in the world. It $was formed about",
          "ten thousand years ago when the ice $melted. Today it is $famous\\known for its",
          "sandy beaches and amber. *source:textbook"}},
        {4,
         {"Dear Tom, @ Thank you $for\\of\\about your letter. I $was\\am\\were very happy to",
          "hear from you. Last weekend I $went\\go\\gone to a concert with my cousin. The band",
          "$played\\play\\plays for three hours! @ Write soon, @ Kasia"}},
        {5,
         {"Dear Sir or Madam, @ I am writing $to ask about the English course $at\\in your",
          "school. Could you $tell me how much the course costs and $when it starts? @",
          "Yours faithfully, @ Piotr Zieliński"}},
        {6,
         {"A: Excuse me, $could\\can you tell me the way to the post office? @",
          "B: Of course. Go $straight on and take the second $turning on the left. @",
          "A: Is it $far from here? @ B: No, it's about five $minutes' walk."}},
        {7,
         {"In recent years the number of people working from home $has increased",
          "dramatically. $Although\\Though there are many advantages, some employees $find it",
          "difficult to separate work $from private life. In my opinion, companies should",
          "$offer more flexible solutions."}},
        {8,
         {"<B> Urban gardens </B> @ More and more city dwellers are $turning empty roofs",
          "$into vegetable gardens. Not $only do they produce fresh food, but they also",
          "$help to cool buildings in summer."}},
        {9,
         {"I am writing to complain $about the service I received $at your hotel last week.",
          "$Despite my booking, the room $had not been cleaned when I arrived."}},
        // Block 12 follows block 9 directly: numbers need not be consecutive.
        {12,
         {"If I $had more money, I $would travel around the world. I have never $been to",
          "Asia, but I would $like to see Japan one day. My parents $have\\'ve been there twice."}},
    };
    // Dictation texts: "&" opens a gap, "\" separates accepted answers.
    static const QList<Block> dictation{
        {1,
         {"Tomorrow will be &cloudy in the north of Poland. <BR>",
          "In the south it will be &sunny and &warm, with temperatures up to &twenty\\20",
          "degrees."},
         {"Jutro na północy Polski będzie pochmurno. Na południu będzie słonecznie i ciepło, "
          "a temperatura sięgnie dwudziestu stopni."}},
        {2,
         {"Good morning and welcome to the &museum. <BR> The museum is &open from Tuesday",
          "to Sunday. <BR> Tickets cost &twelve\\12 złoty."},
         {"Dzień dobry i witamy w muzeum. Muzeum jest otwarte od wtorku do niedzieli. "
          "Bilety kosztują dwanaście złotych."}},
        {3,
         {"My name is Ewa and I'm &sixteen\\16. I live in a &small town near Lublin.",
          "I like &reading and &swimming."},
         {"Mam na imię Ewa i mam szesnaście lat. Mieszkam w małym mieście niedaleko Lublina. "
          "Lubię czytać i pływać."}},
        {4,
         {"Could you buy some &bread and a bottle of &milk on your way home?",
          "We also need six &eggs."},
         {"Czy możesz kupić chleb i butelkę mleka w drodze do domu? Potrzebujemy też sześciu "
          "jajek."}},
        {5,
         {"The conference will &take+place in the main hall. Participants are asked to",
          "&register before nine o'clock. Lunch will be &served at one."},
         {"Konferencja odbędzie się w głównej sali. Uczestników prosimy o rejestrację przed "
          "dziewiątą. Obiad zostanie podany o pierwszej."}},
    };
    // Writing tasks shown beside the model answer.
    static const QList<Block> description{
        {1,
         {"Your English friend Jack has invited you to his birthday party.",
          "Write a letter of 40-50 words. Thank him for the invitation, say that you cannot",
          "come and explain why, and suggest another meeting."}},
        {2,
         {"You have just come back from a holiday abroad. Write an e-mail to your friend.",
          "Say where you went, what you liked most and what went wrong."}},
    };
    static const QList<Block> none;
    switch (source) {
    case Source::Wyb:
        return gapFill;
    case Source::Rwp:
        return dictation;
    case Source::Fre:
        return description;
    default:
        return none;
    }
}

}  // namespace demo::lernika
