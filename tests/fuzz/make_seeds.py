#!/usr/bin/env python3
"""Writes the fuzzers' seed files: the files as the Windows version writes them (CP932, CR LF) and
the scripted-mode files as tests write them (UTF-8). Run it after changing a seed; crash inputs
kept as regression files (crash-*, named by the fuzzer) are left alone."""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent / "seeds"


def windows_file(lines):
    return ("\r\n".join(lines) + "\r\n").encode("cp932")


def hex_distance(total, factor):
    return format(abs((total + 1) * factor - 1000), "X")


PET = {"POWER": 20, "DEFENSE": 18, "SPEED": 17, "LUCK": 16, "MAXHP": 50, "MAXMP": 40, "HP": 45, "MP": 40,
       "BRAIN": 19, "MANPUKU": 80, "HAPPY": 90}
STATS_SUM = (PET["MP"] + PET["HP"] + 2 * PET["MAXHP"] + PET["BRAIN"] + PET["POWER"] + PET["DEFENSE"]
             + PET["SPEED"] + PET["LUCK"] + PET["HAPPY"] + PET["MANPUKU"])

USER_INI = [
    "[PROFILE]", "Name=たろう", "Mail=taro@example.jp", "Sex=♂", "Age=20", "Type=ふつうのひと",
    "[PETPROFILE]", "OTAKU=20", "SUKEBE=18", "UTAGURIA=17", "YANTYA=22", "WILD=16", "MAJIME=19",
    "AMAENBOU=21", "NAMAKEMONO=15", "TYPE=やんちゃ", "PetName=ミルク", "POWER=20", "DEFENSE=18", "SPEED=17",
    "LUCK=16", "MAXHP=50", "MAXMP=40", "HP=45", "MP=40", "CONDITION=-2", "BRAIN=19", "VER=1.52",
    "MANPUKU=80", "HAPPY=90", "ALCOHOL=0", "JUNK=0", "MODEL=もこどり",
    "[TIME]", "START=2003/05/01 10:00:00", "LASTTIME=2003/05/12 09:00:00", "SEC=5", "MIN=10", "HOUR=3",
    "[POSITION]", "Left=1500", "Top=1500", "Mode=True",
    "[COUNT]", "EVENT=3", "TYPEo=0", "TYPEs=0", "TYPEu=0", "TYPEy=4", "TYPEw=2", "TYPEm=0", "TYPEa=0",
    "TYPEn=0", "JUNK=0", "KINDAN=0", "BATTLE=0", "BATTLEWIN=0",
    "[ONTYPE]", "TYPE=5",
    "[PASSWORD]", "PASSCODE2=" + hex_distance(STATS_SUM, 7),
]

TITLE_KEYS = ["OTAKU", "UTAGAI", "SUKEBE", "MAJIME", "NAMAKE", "AMAENBO", "YANTYA", "WILDFUNKY", "NAGAIKI",
              "TOBUKUSURI", "LUCKYBEENS", "ALCOHOL", "JUNKY", "SOUP", "AOKINOKO", "noJUNKY", "MONOSHIRI", "WINS",
              "MUTYA", "KANASIMI", "IDOMU", "TIMETR", "IKASAMA", "IJIME", "TESTPLAY", "NODATA"]


def title_section(i):
    return "TYPE" if i <= 6 else "STATUS" if i <= 8 else "SERVE" if i <= 20 else "SYORI"


def title_ini():
    values = {key: (i * 7) % 5 for i, key in enumerate(TITLE_KEYS)}
    lines, section = [], None
    for i, key in enumerate(TITLE_KEYS):
        if title_section(i) != section:
            section = title_section(i)
            lines.append("[" + section + "]")
        lines.append(f"{key}={values[key]}")
    return lines + ["[PASSWORD]", "PASSCODE2=" + hex_distance(sum(values.values()), 13)]


DEAD_INI = [
    "[PROFILE1]", "userName=たろう", "userType=ふつうのひと", "petNAME=ミルク", "petDAY=123日", "petTYPE=やんちゃ",
    "petVER=1.52", "petLANG=42コ", "petFDAY=2003/09/01 12:00:00", "deadTYPE=老衰", "petMODEL=もこどり",
    "[PROFILE2]", "userName=はなこ", "userType=ｼｰｸﾚｯﾄ", "petNAME=ポチ", "petDAY=生存日数不明",
]

# What other copies and hand edits leave: lower-case names, blanks, quotes, comments, a repeated
# section, a lone CR, two-byte characters whose second byte is ']' or a backslash, no final line end.
ODD_INI = ("; made by hand\r\n[profile]\r\n  name = \"はなこ\"  \r\nAge=-0017x\r\n\r\n[PROFILE]\r\nName=second\r"
           "[ゾソ十]\r\nkey=ゼ\r\n[PETPROFILE\r\nHP=4294967296\r\nno equals sign\r\n=empty name").encode("cp932")


def fixed_records(rows, widths):
    out = b""
    for row in rows:
        for text, width in zip(row, widths):
            field = text.encode("cp932") if isinstance(text, str) else text
            out += field[:width].ljust(width, b" ")
    return out


WORD_WIDTHS = (20, 40)
WORDS = fixed_records([("あいさつ", "こんにちは"), ("たべもの", "ピータン"), ("name", "ミルク")], WORD_WIDTHS)
# A word with a NUL inside, a half-width meaning, and half a record trailing.
ODD_WORDS = fixed_records([(b"abc\x00def", "ｱｲｳ"), ("", "")], WORD_WIDTHS) + "途中".encode("cp932")

DISH_WIDTHS = (50, 3, 3)
DISHES = fixed_records([("ピータン", "12", "30"), ("チョコパフェ", "3", "5"), ("うな丼", "0", "100")], DISH_WIDTHS)
ODD_DISHES = fixed_records([("カレー", "abc", "x"), ("すし", "-5", "999"), ("", "", "")], DISH_WIDTHS) + b"\x83"

ANSWERS = "# first start\r\nOK\r\n\r\nはなこ\r\n<cancel>\r\nYes\r\nNo\r\n  OK  \r\n!Yes\r\n".encode("utf-8")
ANSWERS_BOM = b"\xef\xbb\xbfOK\nRetry\n\n" + "ぴこ".encode("utf-8")

ACTIONS = "\r\n".join([
    "# a new owner registers",
    "type\tfrmFirstProfile\tText1\tはなこ",
    "type\tfrmFirstProfile\tText2\thanako@example.jp",
    "click\tfrmFirstProfile\tOption2",
    "pick\tfrmFirstProfile\tCombo1\t=愛情不足",
    "read\tfrmFirstProfile\tOption2",
    "click\tfrmFirstProfile\tCommand1",
    "wait\t0.5",
    "dblclick\tfrmMipoMain\tPicture1",
    "open\tfrmServe\tFile1\t/tmp/おかず.rcp",
    "drop\tfrmServe\tFile1\t/tmp/a.rcp\t/tmp/b.rcp",
    "close\tfrmServe",
    "",
]).encode("utf-8")
ODD_ACTIONS = "wait\t-1\nwait\tnan\nwait\t1e999\nclick\tfrmMipoMain\nfly\tx\ty\ntype\tw\tc\ta\tb\n".encode("utf-8")

DRAWS = "0\t50\t3\r\n1\t6\t7\r\n1\t6\t6\r\n-2147483648\t2147483647\t0\r\n15\t40\t20\r\n".encode("utf-8")
ODD_DRAWS = "x\ty\tz\n1\t2\n5\t1\t3\n 7 \t 9 \t 8 \n99999999999\t1\t1\n".encode("utf-8")

SEEDS = {
    "fuzz_ini_file": {"user.ini": windows_file(USER_INI), "title.ini": windows_file(title_ini()),
                      "dead.ini": windows_file(DEAD_INI), "hand-edited.ini": ODD_INI},
    "fuzz_save_files": {"user.ini": windows_file(USER_INI), "title.ini": windows_file(title_ini()),
                        "dead.ini": windows_file(DEAD_INI), "hand-edited.ini": ODD_INI},
    "fuzz_word_file": {"words.dat": WORDS, "odd-words.dat": ODD_WORDS},
    "fuzz_recipe_file": {"dishes.rcp": DISHES, "odd-dishes.rcp": ODD_DISHES},
    "fuzz_answers_file": {"answers.txt": ANSWERS, "answers-bom.txt": ANSWERS_BOM},
    "fuzz_actions_file": {"actions.txt": ACTIONS, "odd-actions.txt": ODD_ACTIONS},
    "fuzz_random_draws": {"draws.txt": DRAWS, "odd-draws.txt": ODD_DRAWS},
}

for target, files in SEEDS.items():
    folder = HERE / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (folder / name).write_bytes(data)
