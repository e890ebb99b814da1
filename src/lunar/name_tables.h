// The calendar's names, laid out by identifier: Simplified Chinese (UTF-8) and English, and for
// what programs match (terms, festivals, holidays, the almanac's days) the ASCII identifier of
// the row. The names module renders them (Traditional Chinese by OpenCC's conversion, but where
// a name's Traditional form is not what the character conversion gives); nothing else reads them.
// An identifier, once published, never changes: programs that read nongli's JSON and calendars
// that imported its iCalendar events hold it. A name may be corrected; its identifier stays.
// Constants; safe on any thread.
#pragma once

#include <array>
#include <string_view>

namespace nongli::inline v2::name_tables {

struct Name {
  std::string_view Chinese, English;
  // Where conversion errs or the usage of Taiwan or Hong Kong differs: OpenCC turns the branch
  // 丑 into 醜 (ugly), and Taiwan writes 牡羊座 and 無菸日. Empty: the conversion is right.
  std::string_view Taiwan = {}, HongKong = {};
};

// A name with its identifier: lowerCamelCase ASCII, unique within its table.
struct IdentifiedName {
  std::string_view Id;
  Name Text;
};

// A festival: its full name.
struct FestivalName {
  std::string_view Id;
  Name Full;
};

// The ten heavenly stems from 甲, the twelve earthly branches from 子 (entry 10 is 戌, xū, the
// branch of the dog), and the zodiac animals in step with the branches.
inline constexpr std::array<Name, 10> Stems = {{{"甲", "Jia"}, {"乙", "Yi"}, {"丙", "Bing"}, {"丁", "Ding"}, {"戊", "Wu"},
                                               {"己", "Ji"}, {"庚", "Geng"}, {"辛", "Xin"}, {"壬", "Ren"}, {"癸", "Gui"}}};
inline constexpr std::array<Name, 12> Branches = {{{"子", "Zi"}, {"丑", "Chou", "丑", "丑"}, {"寅", "Yin"}, {"卯", "Mao"},
                                                  {"辰", "Chen"}, {"巳", "Si"}, {"午", "Wu"}, {"未", "Wei"},
                                                  {"申", "Shen"}, {"酉", "You"}, {"戌", "Xu"}, {"亥", "Hai"}}};
inline constexpr std::array<Name, 12> Animals = {{{"鼠", "Rat"}, {"牛", "Ox"}, {"虎", "Tiger"}, {"兔", "Rabbit"},
                                                 {"龙", "Dragon"}, {"蛇", "Snake"}, {"马", "Horse"}, {"羊", "Goat"},
                                                 {"猴", "Monkey"}, {"鸡", "Rooster"}, {"狗", "Dog"}, {"猪", "Pig"}}};

// Day d of a lunar month is entry d - 1; the twentieth is 廿 alone.
inline constexpr std::array<std::string_view, 30> LunarDays = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "廿",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

// Month stems without 月: the first month (正) to the eleventh (冬) and the twelfth (腊).
inline constexpr std::array<std::string_view, 12> LunarMonthStems = {"正", "二", "三", "四", "五", "六",
                                                                     "七", "八", "九", "十", "冬", "腊"};

// Entry i: the Sun's apparent longitude reaches 15 i degrees, from the spring equinox; in
// English by the names China publishes.
inline constexpr std::array<IdentifiedName, 24> SolarTerms = {{
    {"springEquinox", {"春分", "Spring Equinox"}},
    {"clearAndBright", {"清明", "Clear and Bright"}},
    {"grainRain", {"谷雨", "Grain Rain"}},
    {"startOfSummer", {"立夏", "Start of Summer"}},
    {"grainBuds", {"小满", "Grain Buds"}},
    {"grainInEar", {"芒种", "Grain in Ear"}},
    {"summerSolstice", {"夏至", "Summer Solstice"}},
    {"minorHeat", {"小暑", "Minor Heat"}},
    {"majorHeat", {"大暑", "Major Heat"}},
    {"startOfAutumn", {"立秋", "Start of Autumn"}},
    {"endOfHeat", {"处暑", "End of Heat"}},
    {"whiteDew", {"白露", "White Dew"}},
    {"autumnEquinox", {"秋分", "Autumn Equinox"}},
    {"coldDew", {"寒露", "Cold Dew"}},
    {"frostsDescent", {"霜降", "Frost's Descent"}},
    {"startOfWinter", {"立冬", "Start of Winter"}},
    {"minorSnow", {"小雪", "Minor Snow"}},
    {"majorSnow", {"大雪", "Major Snow"}},
    {"winterSolstice", {"冬至", "Winter Solstice"}},
    {"minorCold", {"小寒", "Minor Cold"}},
    {"majorCold", {"大寒", "Major Cold"}},
    {"startOfSpring", {"立春", "Start of Spring"}},
    {"rainWater", {"雨水", "Rain Water"}},
    {"awakeningOfInsects", {"惊蛰", "Awakening of Insects"}},
}};

// In the order of Festival: the full name, the name lists, JSON and calendars give (as the
// body that proclaims the day names it in Chinese; the sources are named in
// tests/data/names/festivals.txt); in English the names of the bodies that proclaim them (the
// State Council, the United Nations), the day's own name otherwise.
inline constexpr std::array<FestivalName, 67> Festivals = {{
    {"springFestival", {"春节", "Spring Festival"}},
    {"lanternFestival", {"元宵节", "Lantern Festival"}},
    {"dragonBoatFestival", {"端午节", "Dragon Boat Festival"}},
    {"qixiFestival", {"七夕节", "Qixi Festival"}},
    {"midAutumnFestival", {"中秋节", "Mid-Autumn Festival"}},
    {"doubleNinthFestival", {"重阳节", "Double Ninth Festival"}},
    {"labaFestival", {"腊八节", "Laba Festival"}},
    {"northernLittleNewYear", {"北小年", "Little New Year (north)"}},
    {"southernLittleNewYear", {"南小年", "Little New Year (south)"}},
    {"newYearsEve", {"除夕", "Spring Festival Eve"}},
    {"newYearsDay", {"元旦", "New Year's Day"}},
    {"wetlandsDay", {"世界湿地日", "World Wetlands Day", "世界濕地日"}},
    {"meteorologyDay", {"国际气象节", "Meteorology Day"}},
    {"valentinesDay", {"情人节", "Valentine's Day"}},
    {"earCareDay", {"全国爱耳日", "National Ear Care Day"}},
    {"womensDay", {"国际劳动妇女节", "International Women's Day"}},
    {"arborDay", {"植树节", "Arbor Day"}},
    {"policeDay", {"国际警察日", "Police Day"}},
    {"consumerRightsDay", {"国际消费者权益日", "World Consumer Rights Day"}},
    {"forestsDay", {"国际森林日", "International Day of Forests"}},
    {"waterDay", {"世界水日", "World Water Day"}},
    {"meteorologicalDay", {"世界气象日", "World Meteorological Day"}},
    {"aprilFoolsDay", {"愚人节", "April Fools' Day"}},
    {"healthDay", {"世界卫生日", "World Health Day"}},
    {"earthDay", {"世界地球日", "Earth Day"}},
    {"labourDay", {"国际劳动节", "Labor Day"}},
    {"youthDay", {"中国青年节", "Youth Day"}},
    {"redCrossDay", {"世界红十字日", "World Red Cross and Red Crescent Day"}},
    {"nursesDay", {"国际护士节", "International Nurses Day"}},
    {"familiesDay", {"国际家庭日", "International Day of Families"}},
    {"telecommunicationDay", {"世界电信和信息社会日", "World Telecommunication and Information Society Day"}},
    {"museumDay", {"国际博物馆日", "International Museum Day"}},
    {"helpingTheDisabledDay", {"全国助残日", "National Day for Helping the Disabled"}},
    {"milkDay", {"世界牛奶日", "World Milk Day"}},
    {"noTobaccoDay", {"世界无烟日", "World No Tobacco Day", "世界無菸日", "世界無煙日"}},
    {"mothersDay", {"母亲节", "Mother's Day"}},
    {"childrensDay", {"国际儿童节", "Children's Day"}},
    {"environmentDay", {"世界环境日", "World Environment Day"}},
    {"eyeCareDay", {"全国爱眼日", "National Eye Care Day"}},
    {"olympicDay", {"国际奥林匹克日", "Olympic Day"}},
    {"landDay", {"全国土地日", "Land Day"}},
    {"antiDrugDay", {"国际禁毒日", "International Day against Drug Abuse and Illicit Trafficking"}},
    {"fathersDay", {"父亲节", "Father's Day"}},
    {"partyFoundingDay", {"中国共产党诞生纪念日", "CPC Founding Day"}},
    {"populationDay", {"世界人口日", "World Population Day"}},
    {"armyDay", {"中国人民解放军建军纪念日", "Army Day"}},
    {"literacyDay", {"国际扫盲日", "International Literacy Day"}},
    {"teachersDay", {"教师节", "Teachers' Day"}},
    {"peaceDay", {"国际和平日", "International Day of Peace"}},
    {"loveTeethDay", {"全国爱牙日", "Love Teeth Day"}},
    {"deafDay", {"国际聋人节", "International Day of the Deaf"}},
    {"tourismDay", {"世界旅游日", "World Tourism Day"}},
    {"nationalDay", {"国庆节", "National Day"}},
    {"animalDay", {"世界动物日", "World Animal Day"}},
    {"seniorCitizensDay", {"国际老年人日", "International Day of Older Persons"}},
    {"habitatDay", {"世界人居日", "World Habitat Day"}},
    {"postDay", {"世界邮政日", "World Post Day"}},
    {"whiteCaneDay", {"国际盲人节", "White Cane Safety Day"}},
    {"foodDay", {"世界粮食日", "World Food Day"}},
    {"halloween", {"万圣节", "Halloween"}},
    {"journalistsDay", {"中国记者节", "Journalists' Day"}},
    {"fireSafetyDay", {"全国消防日", "Fire Safety Day"}},
    {"studentsDay", {"国际大学生节", "International Students' Day"}},
    {"thanksgiving", {"感恩节", "Thanksgiving Day"}},
    {"footballDay", {"世界足球日", "World Football Day"}},
    {"christmasEve", {"平安夜", "Christmas Eve"}},
    {"christmasDay", {"圣诞节", "Christmas Day"}},
}};

// In the order of Holiday: as the State Council's notices name them, in English as its English
// site does (english.www.gov.cn, public holidays, 2024-11-12); 抗战胜利纪念日 as the notice of
// 2015 names the day, in English as the NPC's decision of 2014-02-27 does (Xinhua). Then the
// holidays of Taiwan, in English as the Directorate-General of Personnel Administration writes
// them, and of Hong Kong and Macao, in English as the General Holidays Ordinance (Cap. 149) and
// Macao's Administrative Regulation 60/2000 do; the Chinese of Hong Kong and Macao as their
// governments write it, where it differs from the character conversion.
inline constexpr std::array<IdentifiedName, 34> Holidays = {{
    {"newYearsDay", {"元旦", "New Year's Day"}},
    {"springFestival", {"春节", "Spring Festival"}},
    {"qingming", {"清明节", "Qingming Festival"}},
    {"labourDay", {"劳动节", "Labor Day"}},
    {"dragonBoat", {"端午节", "Dragon Boat Festival"}},
    {"midAutumn", {"中秋节", "Mid-Autumn Festival"}},
    {"nationalDay", {"国庆节", "National Day"}},
    {"victoryDay", {"抗战胜利纪念日", "Victory Day of the Chinese People's War of Resistance Against Japanese Aggression"}},
    {"foundingDay", {"开国纪念日", "Founding Day of the Republic of China", "開國紀念日", "開國紀念日"}},
    {"peaceMemorialDay", {"和平纪念日", "Peace Memorial Day", "和平紀念日", "和平紀念日"}},
    {"childrensDay", {"儿童节", "Children's Day", "兒童節", "兒童節"}},
    {"tombSweepingDay", {"民族扫墓节", "Tomb Sweeping Day", "民族掃墓節", "民族掃墓節"}},
    {"doubleTenthDay", {"国庆日", "National Day (Double Tenth Day)", "國慶日", "國慶日"}},
    {"confuciusBirthday", {"孔子诞辰纪念日", "Confucius' Birthday", "孔子誕辰紀念日", "孔子誕辰紀念日"}},
    {"retrocessionDay",
     {"台湾光复暨金门古宁头大捷纪念日", "Taiwan Retrocession Day and Guningtou Victory Memorial Day",
      "臺灣光復暨金門古寧頭大捷紀念日", "臺灣光復暨金門古寧頭大捷紀念日"}},
    {"constitutionDay", {"行宪纪念日", "Constitution Day", "行憲紀念日", "行憲紀念日"}},
    {"lunarNewYearsDay", {"农历年初一", "Lunar New Year's Day", "農曆年初一", "農曆年初一"}},
    {"secondDayOfLunarNewYear", {"农历年初二", "The second day of Lunar New Year", "農曆年初二", "農曆年初二"}},
    {"thirdDayOfLunarNewYear", {"农历年初三", "The third day of Lunar New Year", "農曆年初三", "農曆年初三"}},
    {"goodFriday", {"耶稣受难节", "Good Friday", "耶穌受難節", "耶穌受難節"}},
    {"dayAfterGoodFriday", {"耶稣受难节翌日", "The day following Good Friday", "耶穌受難節翌日", "耶穌受難節翌日"}},
    {"easterMonday", {"复活节星期一", "Easter Monday", "復活節星期一", "復活節星期一"}},
    {"buddhasBirthday", {"佛诞", "The Birthday of the Buddha", "佛誕", "佛誕"}},
    {"hongKongEstablishmentDay",
     {"香港特别行政区成立纪念日", "Hong Kong Special Administrative Region Establishment Day", "香港特別行政區成立紀念日",
      "香港特別行政區成立紀念日"}},
    {"dayAfterMidAutumn", {"中秋节翌日", "The day following the Chinese Mid-Autumn Festival", "中秋節翌日", "中秋節翌日"}},
    {"chungYeung", {"重阳节", "Chung Yeung Festival", "重陽節", "重陽節"}},
    {"christmasDay", {"圣诞节", "Christmas Day", "聖誕節", "聖誕節"}},
    {"firstWeekdayAfterChristmas",
     {"圣诞节后第一个周日", "The first weekday after Christmas Day", "聖誕節後第一個周日", "聖誕節後第一個周日"}},
    {"dayAfterNationalDay", {"国庆日翌日", "The day following National Day", "國慶日翌日", "國慶日翌日"}},
    {"allSoulsDay", {"追思节", "All Souls' Day", "追思節", "追思節"}},
    {"immaculateConception", {"圣母无原罪瞻礼", "Feast of the Immaculate Conception", "聖母無原罪瞻禮", "聖母無原罪瞻禮"}},
    {"winterSolstice", {"冬至", "Winter Solstice"}},
    {"christmasEve", {"圣诞节前日", "Christmas Eve", "聖誕節前日", "聖誕節前日"}},
    {"macaoEstablishmentDay",
     {"澳门特别行政区成立纪念日", "Macao Special Administrative Region Establishment Day", "澳門特別行政區成立紀念日",
      "澳門特別行政區成立紀念日"}},
}};

// In the order of Region: as each names itself in a list of regions (the mainland as 中国大陆,
// the usage of the other three's governments for it).
inline constexpr std::array<IdentifiedName, 4> Regions = {{
    {"cn", {"中国大陆", "Mainland China", "中國大陸", "中國內地"}},
    {"tw", {"台湾", "Taiwan", "臺灣", "台灣"}},
    {"hk", {"香港", "Hong Kong"}},
    {"mo", {"澳门", "Macao", "澳門", "澳門"}},
}};

// In the order of DayKind: the marks of phone calendars.
inline constexpr std::array<IdentifiedName, 4> DayKinds = {{
    {"ordinary", {"", ""}},
    {"dayOff", {"休", "off"}},
    {"makeUpWorkday", {"班", "workday"}},
    {"statutory", {"休", "off"}},
}};

// In the order of StarSign, from Capricorn.
inline constexpr std::array<Name, 12> StarSigns = {{{"摩羯座", "Capricorn"}, {"水瓶座", "Aquarius"}, {"双鱼座", "Pisces"},
                                                   {"白羊座", "Aries", "牡羊座"},     {"金牛座", "Taurus"},   {"双子座", "Gemini"},
                                                   {"巨蟹座", "Cancer"},    {"狮子座", "Leo"},      {"处女座", "Virgo"},
                                                   {"天秤座", "Libra"},     {"天蝎座", "Scorpio"},  {"射手座", "Sagittarius"}}};

// The Gregorian months, January first, and the days of the week, Sunday first.
inline constexpr std::array<Name, 12> GregorianMonths = {{{"一月", "January"}, {"二月", "February"}, {"三月", "March"},
                                                         {"四月", "April"},   {"五月", "May"},       {"六月", "June"},
                                                         {"七月", "July"},    {"八月", "August"},    {"九月", "September"},
                                                         {"十月", "October"}, {"十一月", "November"}, {"十二月", "December"}}};
inline constexpr std::array<Name, 7> Weekdays = {{{"星期日", "Sunday"}, {"星期一", "Monday"}, {"星期二", "Tuesday"},
                                                 {"星期三", "Wednesday"}, {"星期四", "Thursday"}, {"星期五", "Friday"},
                                                 {"星期六", "Saturday"}}};
// The weekday as a list abbreviates it (Chinese has no shorter form in common use).
inline constexpr std::array<Name, 7> WeekdaysShort = {{{"星期日", "Sun"}, {"星期一", "Mon"}, {"星期二", "Tue"},
                                                      {"星期三", "Wed"}, {"星期四", "Thu"}, {"星期五", "Fri"},
                                                      {"星期六", "Sat"}}};

// The words a lunar month is named with: a leap month's mark and the month's.
inline constexpr Name LeapMark = {"闰", "Leap"};
inline constexpr Name MonthWord = {"月", "Month"};
// The year of a lunar date (甲辰年正月初一), and the words around a day of a period (三九第5天);
// the English forms are written out where they are made.
inline constexpr Name YearWord = {"年", ""};
struct Around {
  Name First, Second;
};
inline constexpr Around DayOfPeriod = {{"第", ""}, {"天", ""}};

// The four principal phases of the Moon, as the almanacs and the U.S. Naval Observatory name them.
inline constexpr std::array<IdentifiedName, 4> MoonPhases = {{
    {"newMoon", {"朔", "New Moon"}},
    {"firstQuarter", {"上弦", "First Quarter"}},
    {"fullMoon", {"望", "Full Moon"}},
    {"lastQuarter", {"下弦", "Last Quarter"}},
}};

// 数九 from 一九, the 伏 from 初伏, and the plum-rain days in the order of PlumRain.
inline constexpr std::array<IdentifiedName, 9> NinePeriods = {{
    {"firstNine", {"一九", "First Nine"}},
    {"secondNine", {"二九", "Second Nine"}},
    {"thirdNine", {"三九", "Third Nine"}},
    {"fourthNine", {"四九", "Fourth Nine"}},
    {"fifthNine", {"五九", "Fifth Nine"}},
    {"sixthNine", {"六九", "Sixth Nine"}},
    {"seventhNine", {"七九", "Seventh Nine"}},
    {"eighthNine", {"八九", "Eighth Nine"}},
    {"ninthNine", {"九九", "Ninth Nine"}},
}};
inline constexpr std::array<IdentifiedName, 3> DogPeriods = {{
    {"firstFu", {"初伏", "First Fu"}},
    {"middleFu", {"中伏", "Middle Fu"}},
    {"lastFu", {"末伏", "Last Fu"}},
}};
inline constexpr std::array<IdentifiedName, 3> PlumRain = {{
    {"startOfPlumRain", {"入梅", "Start of Plum Rain"}},
    {"plumRainSeason", {"梅雨季", "Plum Rain Season"}},
    {"endOfPlumRain", {"出梅", "End of Plum Rain"}},
}};

// In the order of TraditionalDay.
inline constexpr std::array<IdentifiedName, 8> TraditionalDays = {{
    {"longtaitou", {"龙抬头", "Longtaitou Festival"}},
    {"shangsi", {"上巳节", "Shangsi Festival"}},
    {"coldFood", {"寒食节", "Cold Food Festival"}},
    {"zhongyuan", {"中元节", "Zhongyuan Festival"}},
    {"hanyi", {"寒衣节", "Hanyi Festival"}},
    {"xiayuan", {"下元节", "Xiayuan Festival"}},
    {"chunshe", {"春社", "Spring She Day"}},
    {"qiushe", {"秋社", "Autumn She Day"}},
}};

// The 72 pentads (七十二候) as 《月令七十二候集解》 lists them, three to a term from 立春 on; where
// the character conversion misreads the classical text (咸, 征, 于) the Traditional form is given.
inline constexpr std::array<Name, 72> Pentads = {{
    {"东风解冻", "East winds thaw the ice"},
    {"蛰虫始振", "Hibernating insects begin to stir"},
    {"鱼陟负冰", "Fish rise up to the ice"},
    {"獭祭鱼", "Otters lay out fish as if in sacrifice"},
    {"候雁北", "Wild geese fly north"},
    {"草木萌动", "Plants begin to sprout"},
    {"桃始华", "The peach tree begins to blossom"},
    {"仓庚鸣", "The oriole sings"},
    {"鹰化为鸠", "Hawks are transformed into doves"},
    {"玄鸟至", "Swallows arrive"},
    {"雷乃发声", "Thunder begins to sound"},
    {"始电", "Lightning first appears"},
    {"桐始华", "The Elaeococca begins to flower"},
    {"田鼠化为鴽", "Moles are transformed into quails"},
    {"虹始见", "Rainbows begin to appear"},
    {"萍始生", "Duckweed begins to grow"},
    {"鸣鸠拂其羽", "Turtledoves preen their feathers"},
    {"戴胜降于桑", "Hoopoes alight on the mulberry trees", "戴勝降于桑", "戴勝降于桑"},
    {"蝼蝈鸣", "Mole crickets chirp"},
    {"蚯蚓出", "Earthworms come out"},
    {"王瓜生", "Snake gourds grow"},
    {"苦菜秀", "Sow thistles flourish"},
    {"靡草死", "Fine grasses wither"},
    {"麦秋至", "The wheat harvest arrives"},
    {"螳螂生", "Mantises hatch"},
    {"鵙始鸣", "Shrikes begin to call"},
    {"反舌无声", "Mockingbirds fall silent"},
    {"鹿角解", "Deer shed their antlers"},
    {"蜩始鸣", "Cicadas begin to sing"},
    {"半夏生", "Pinellia grows"},
    {"温风至", "Warm winds arrive"},
    {"蟋蟀居壁", "Crickets shelter in the walls"},
    {"鹰始击", "Hawks begin to strike"},
    {"腐草为萤", "Rotting grass turns into fireflies"},
    {"土润溽暑", "The soil is damp and the heat humid"},
    {"大雨时行", "Heavy rains fall in season"},
    {"凉风至", "Cool winds arrive"},
    {"白露降", "White dew descends"},
    {"寒蝉鸣", "Autumn cicadas sing"},
    {"鹰乃祭鸟", "Hawks lay out birds as if in sacrifice"},
    {"天地始肃", "Heaven and earth turn austere"},
    {"禾乃登", "The grain ripens"},
    {"鸿雁来", "Wild geese arrive"},
    {"玄鸟归", "Swallows depart"},
    {"群鸟养羞", "Birds store up food"},
    {"雷始收声", "Thunder ceases"},
    {"蛰虫坯户", "Hibernating insects seal their burrows"},
    {"水始涸", "Waters begin to dry up"},
    {"鸿雁来宾", "The wild geese come, (and abide) like guests"},
    {"雀入大水为蛤", "Sparrows enter the sea and become clams"},
    {"菊有黄华", "Chrysanthemums bloom yellow"},
    {"豺乃祭兽", "Jackals lay out game as if in sacrifice"},
    {"草木黄落", "Leaves turn yellow and fall"},
    {"蛰虫咸俯", "Hibernating insects all lie dormant", "蟄蟲咸俯", "蟄蟲咸俯"},
    {"水始冰", "Water begins to freeze"},
    {"地始冻", "The ground begins to freeze"},
    {"雉入大水为蜃", "Pheasants enter the sea and become clams"},
    {"虹藏不见", "Rainbows hide from sight"},
    {"天气上升地气下降", "Heaven's qi rises and earth's qi sinks"},
    {"闭塞而成冬", "All is closed up and winter sets in"},
    {"鹖鴠不鸣", "The brown eared pheasant falls silent"},
    {"虎始交", "Tigers begin to mate"},
    {"荔挺出", "Iris shoots appear"},
    {"蚯蚓结", "Earthworms curl up"},
    {"麋角解", "Elk shed their antlers"},
    {"水泉动", "Springs begin to flow"},
    {"雁北乡", "The wild geese go northwards"},
    {"鹊始巢", "The magpie begins to build"},
    {"雉雊", "The (cock) pheasant crows"},
    {"鸡乳", "Hens hatch"},
    {"征鸟厉疾", "Birds of prey fly fierce and swift", "征鳥厲疾", "征鳥厲疾"},
    {"水泽腹坚", "Lakes freeze solid to the bottom"},
}};

}  // namespace nongli::inline v2::name_tables
