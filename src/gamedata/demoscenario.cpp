/*
 * Builds a made-up scenario record by record in a CScenarioWriter and writes it out at the end.
 * Names, faces and sex are computed from the person's number alone, which lets IsDemoFaceFemale
 * answer without reading the file. Other values come from one generator with a fixed seed that is
 * passed through the small sections and then the persons, so adding, removing or moving a draw
 * changes the values that follow it.
 */
#include "gamedata/demoscenario.h"

#include "gamedata/personrecord.h"
#include "gamedata/random.h"
#include "gamedata/scenariowriter.h"
#include "gamedata/tablerecords.h"
#include "platform/core/cp932.h"

namespace {

const char* const s_apszFamily[] = {
    "佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤", "吉田", "山田", "山口", "松本",
    "井上", "木村", "斎藤", "清水", "山崎", "池田", "橋本", "阿部", "石川", "山下", "中島", "石井", "小川", "前田",
    "岡田", "藤田", "後藤", "近藤", "村上", "遠藤", "青木", "坂本", "福田", "太田", "西村", "藤井", "金子", "岡本",
    "藤原", "三浦", "中野", "原田", "松田", "竹内", "小野", "田村", "和田", "石田", "森田", "上田", "柴田", "酒井",
    "宮崎", "横山", "高木", "安藤", "宮本", "大野", "谷口", "今井", "武田", "真田", "上杉", "毛利", "島津", "長宗",
    "森", "林", "原", "堀",
};
const char* const s_apszGivenMale[] = {
    "信長", "秀吉", "家康", "信玄", "謙信", "政宗", "幸村", "元就", "義元", "氏康", "光秀", "利家", "勝家", "長政",
    "三成", "清正", "正則", "忠勝", "直政", "康政", "忠次", "昌幸", "信之", "義弘", "義久", "宗茂", "道雪", "元親",
    "隆景", "元春", "輝元", "秀家", "吉継", "左近", "兼続", "景勝", "氏政", "勝頼", "信忠", "秀長", "孝高", "長秀",
    "一益", "恒興", "成政", "利長", "高虎", "嘉明", "忠興", "長可", "蘭丸", "重成", "又兵", "勘助", "昌豊", "虎昌",
    "信繁", "正信", "数正", "半蔵", "直虎", "義昭", "久秀", "長慶", "晴信", "景虎", "綱成", "幻庵", "宗麟", "義鎮",
};
const char* const s_apszGivenFemale[] = {
    "千代", "小松", "市", "濃", "茶々", "初", "江", "寧々", "松", "篤", "菊", "藤", "桔梗", "楓", "椿", "百合",
};
// The initialiser must name CITY_COUNT provinces: a larger count would leave null pointers at the
// end.
const char* const s_apszProvince[CITY_COUNT] = {
    "陸奥", "出羽", "越後", "越中", "能登", "加賀", "越前", "若狭", "信濃", "甲斐", "相模", "武蔵", "上野",
    "下野", "常陸", "下総", "上総", "安房", "伊豆", "駿河", "遠江", "三河", "尾張", "美濃", "飛騨", "近江",
    "伊勢", "伊賀", "志摩", "紀伊", "大和", "山城", "摂津", "河内", "和泉", "丹波", "丹後", "但馬", "播磨",
    "因幡", "伯耆", "出雲", "石見", "美作", "備前", "備中", "備後", "安芸", "周防", "長門",
};
const char* const s_apszTitle[KIND0_COUNT] = {
    "関白", "太政", "左大", "右大", "内大", "大納", "中納", "参議", "征夷", "管領", "執権", "守護", "探題", "奉行", "代官", "城代",
};

constexpr int PERSONS_WITH_OWN_FACE = 580;
constexpr int FIRST_FREE_FACE = 646;

// The index wraps at the table's length, so lists can grow or shrink without changes to the
// callers.
template <typename T, size_t N>
const char* Pick(T (&table)[N], size_t i)
{
    return table[i % N];
}

std::string Cp932(const char* pszUtf8)
{
    return Utf8ToCp932(pszUtf8);
}

// A given name; every 97th person has a character of the game's private area as its last one.
std::string GivenName(int i, BOOL bFemale)
{
    // With 70 male names, i * 7 alone would reach only 10 of them; adding i / 3 shifts the pick so
    // that the others come up too.
    CString name = bFemale ? Pick(s_apszGivenFemale, static_cast<size_t>(i)) : Pick(s_apszGivenMale, static_cast<size_t>(i * 7 + i / 3));
    if (i % 97 == 13) {
        const char aPrivate[] = {'\xEE', '\x80', static_cast<char>(0x80 + i % 40), '\0'};  // U+E000 + i % 40
        // Left(3) keeps the three UTF-8 bytes of the first kanji. Person 13 gets 楓 followed by
        // U+E00D; i % 40 keeps the last byte within 0x80 - 0xA7, a valid continuation byte.
        name = name.Left(3) + aPrivate;
    }
    return Utf8ToCp932(name);
}

// Most persons wear a face of their own; ten share one with an earlier person; the last few
// wear faces after the generic ones. Faces 580 - 613 and 656 - 745 have no wearer.
WORD FaceOf(int i)
{
    // 7 and 580 have no common factor, so persons 0 - 579 get 580 different faces. Another
    // multiplier must keep that property.
    if (i < PERSONS_WITH_OWN_FACE) return static_cast<WORD>(i * 7 % PERSONS_WITH_OWN_FACE);
    // Persons 580 - 589 borrow from persons 0, 50, ... 450, so the recursion ends after one step:
    // 583 takes the face of 150, which is 1050 % 580 = 470.
    if (i < PERSONS_WITH_OWN_FACE + 10) return FaceOf((i - PERSONS_WITH_OWN_FACE) * 50);
    return static_cast<WORD>(FIRST_FREE_FACE + i - PERSONS_WITH_OWN_FACE - 10);
}

BOOL IsFemale(int i) { return i % 9 == 4; }

SCENARIOPERSON DemoPerson(int i, CLinearRandom& rnd)
{
    const BOOL bFemale = IsFemale(i);
    SCENARIOPERSON p;
    p.nNumber = static_cast<WORD>(i);
    p.strFamilyName = Cp932(Pick(s_apszFamily, static_cast<size_t>(i)));
    p.strGivenName = GivenName(i, bFemale);
    p.nFace = FaceOf(i);
    // The product is reduced before the addition, which gives years 150 - 219.
    p.nBirthYear = static_cast<WORD>(150 + i * 37 % 70);
    p.nValue43 = static_cast<WORD>(rnd.Next() % 200);
    for (BYTE& nAbility : p.aBaseAbility) nAbility = static_cast<BYTE>(20 + rnd.Next() % 81);
    // Rounds down to a multiple of 4, so persons 4 - 7 share the value 4.
    p.nKinship = static_cast<WORD>(i - i % 4);
    // i % 11 == 5 implies i is at least 5, so the parent's number cannot go below 0; person 16 has
    // parent 11.
    p.nParent = (i % 11 == 5) ? static_cast<WORD>(i - 5) : 0xFFFF;
    p.nCompatibility = static_cast<BYTE>(rnd.Next() % 150);
    p.dwTraits = static_cast<DWORD>(rnd.Next()) | static_cast<DWORD>(rnd.Next() & 0x0FFF) << 15;
    // Bits 23 and 24 are cleared of whatever was drawn and then set by rule, so that bit 23 agrees
    // with the sex used for the given name.
    p.dwTraits = (p.dwTraits & ~(3u << 23)) | (bFemale ? 1u << 23 : 0) | (i % 41 == 0 ? 1u << 24 : 0);
    p.nLifespan = static_cast<BYTE>(rnd.Next() % 8);
    // Every fifth person draws a second bit, which may fall on the first one and leave a single
    // ability.
    p.dwSpecialAbilities = (1u << (rnd.Next() % 26)) | (i % 5 == 0 ? 1u << (rnd.Next() % 26) : 0);
    p.nAptitudes = static_cast<BYTE>(rnd.Next() & 0xF);
    for (BYTE& nTactic : p.aTactic) nTactic = rnd.Next() % 3 == 0 ? static_cast<BYTE>(rnd.Next() % 8) : 255;
    return p;
}

// The number is stored in one byte, so it has to stay within 0 - 255.
std::string NumberedRecord(int nNumber, const std::string& body)
{
    return std::string(1, static_cast<char>(nNumber)) + body;
}

void AddSmallSections(CScenarioWriter& w, CLinearRandom& rnd)
{
    for (int i = 0; i < KIND0_COUNT; ++i) {
        std::string body;
        AppendText(body, Cp932(s_apszTitle[i]), 5);
        AppendText(body, Cp932(s_apszTitle[i]) + Cp932("之職"), 9);
        w.AddRecord(1, NumberedRecord(i, body + static_cast<char>(i + 1) + static_cast<char>(16 - i)));
    }
    for (int i = 0; i < 176; ++i) {
        std::string body;
        for (int k = 0; k < 8; ++k) body += static_cast<char>(rnd.Next() & 0xFF);
        w.AddRecord(2, NumberedRecord(i, body));
    }
    // One record more than KIND8_COUNT is written, the last numbered 255.
    for (int i = 0; i < KIND8_COUNT + 1; ++i) w.AddRecord(5, NumberedRecord(i < KIND8_COUNT ? i : 255, std::string(11, static_cast<char>(i))));
    for (int i = 0; i < 48; ++i) {
        std::string body(13, static_cast<char>(i));
        const char aValues[] = {static_cast<char>(i & 0xF), 5, 10, 20, static_cast<char>(i % 30), static_cast<char>(i % 2), static_cast<char>(i % 60)};
        // Records 7, 15, ... 47 consist of the single byte 0xFF, without number or body.
        w.AddRecord(6, i % 8 == 7 ? std::string(1, '\xFF') : NumberedRecord(i, body + std::string(aValues, sizeof(aValues))));
    }
    for (int i = 0; i < 68; ++i) {
        std::string body(13, static_cast<char>('A' + i % 26));
        AppendWord(body, static_cast<WORD>(i * 100));
        w.AddRecord(8, NumberedRecord(i, body));
    }
}

void AddCitiesAndRoads(CScenarioWriter& w)
{
    for (int i = 0; i < CITY_COUNT; ++i) {
        std::string body;
        AppendText(body, Cp932(s_apszProvince[i]), 5);
        AppendText(body, Cp932(s_apszProvince[i]) + Cp932("城"), 7);
        const char aBits[] = {static_cast<char>(i % 8), static_cast<char>(i % 5), static_cast<char>(i % 4)};
        w.AddRecord(3, NumberedRecord(i, body + std::string(aBits, sizeof(aBits))));
    }
    w.AddRecord(3, std::string(1, '\xFF'));  // the count covers one record past the last city
    // Each city is joined to the next, so the chain alone connects them all; every third city also
    // gets a road seven ahead, as 0 to 7, where that city exists.
    for (int i = 0; i + 1 < CITY_COUNT; ++i) {
        w.AddRecord(4, std::string{static_cast<char>(i), static_cast<char>(i + 1), 3, 3, 0, 0, 0});
        if (i + 7 < CITY_COUNT && i % 3 == 0) w.AddRecord(4, std::string{static_cast<char>(i), static_cast<char>(i + 7), 5, 5, 0, 0, 1});
    }
}

}  // namespace

BOOL WriteDemoScenario(const CString& strFolder)
{
    CLinearRandom rnd(1103515245u, 12345u);
    rnd.Seed(20260);
    CScenarioWriter w;
    w.SetScenarioByte(1);
    AddSmallSections(w, rnd);
    AddCitiesAndRoads(w);
    for (int i = 0; i < SCENARIO_PERSON_COUNT; ++i) w.AddPerson(DemoPerson(i, rnd));
    return w.Write(strFolder + SCENARIO_FILE_NAME);
}

BOOL IsDemoFaceFemale(int nFace)
{
    // The lowest number wins, so for a shared face the original wearer decides: face 0 gives
    // person 0's answer, not that of person 580, a woman who borrows it. A face without a wearer
    // gives FALSE.
    for (int i = 0; i < SCENARIO_PERSON_COUNT; ++i)
        if (FaceOf(i) == nFace) return IsFemale(i);
    return FALSE;
}
