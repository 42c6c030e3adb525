"""Page rows and cultural panels of the mammals (see content_pages.py); the values are those of
guide/mammals/mammal_pages.cpp."""

from content_pages import PageRow, PanelRow

RTN = "CarnivRtn_btn"
SONG = "CoyoteSong_btn"


def gbs(upper, lower, content="GrizzlyBearStatus"):
    return (content, "GBS", upper, lower)


def townsends(upper, lower):
    return ("TownsendsDrag", "2a", upper, lower)


def nfs(upper, lower):
    return ("NoFlyingSqStatus", "NFS", upper, lower)


CARNIVORES = [
    PageRow("CoyotePages_mc_401", "CoyotePages", 4, RTN, "CarnivoreMenu", (-200, -2900), None, SONG),
    PageRow("RedFoxPage", "RedFoxPages", 4, RTN, "CarnivoreMenu", (-200, -2900), gbs(-300, -800), SONG),
    PageRow("GrizzlyBearPages_mc_447", "GrizzlyBearPages", 4, RTN, "CarnivoreMenu", (-300, -3800), gbs(-300, -2100)),
    PageRow("BlackBearPages_mc_436", "BlackBearPages", 4, RTN, "CarnivoreMenu", (-200, -2900),
            gbs(-300, -1450, "BlackBearDrag")),
    PageRow("ShortTailWeaselPages_mc_458", "ShortTailedWeaselPages", 4, RTN, "CarnivoreMenu", (-300, -3400),
            gbs(-300, -800)),
    PageRow("MinkPages_mc_472", "MinkPages", 4, RTN, "CarnivoreMenu", (-300, -2900), gbs(-300, -1000)),
    PageRow("LngTldWeaselPages_mc_469", "LongTailedWeaselPages", 4, RTN, "CarnivoreMenu", (-300, -3200),
            gbs(-300, -800)),
    PageRow("SkunkPages_mc_481", "SkunkPages", 4, RTN, "CarnivoreMenu", (-200, -2800), None,
            still_status="GrizzlyBearStatus"),
    PageRow("OtterPages_mc_490", "OtterPages", 4, RTN, "CarnivoreMenu", (-200, -2800), gbs(-300, -1800)),
    PageRow("BobcatPages_mc_499", "BobcatPages", 4, RTN, "CarnivoreMenu", (-200, -2800), gbs(-300, -700)),
    PageRow("MountainLionPages_mc_509", "MountainLionPages", 4, RTN, "CarnivoreMenu", (-250, -3000),
            gbs(-300, -800)),
    PageRow("RacconPages_mc_519", "RaccoonPages", 4, RTN, "CarnivoreMenu", (-250, -2800), None,
            still_status="GrizzlyBearStatus"),
    PageRow("WolfPages_mc_413", "Wolf", 4, RTN, "CarnivoreMenu", (-200, -3600), townsends(-300, -800), SONG),
]

RODENTS = [
    PageRow("HouseMousePages_mc_212", "HouseMousePages", 4, RTN, "RodentsMenu", (-300, -2900), None),
    PageRow("DeerMousePages_mc_216", "DeerMousePages", 4, RTN, "RodentsMenu", (-150, -3000), None),
    PageRow("MeadowVolePages_mc_224", "MeadowVolePages", 4, RTN, "RodentsMenu", (-300, -2300), None,
            track_label="MeadowVoleTracks"),
    PageRow("WaterVolePages_mc_228", "WaterVolePages", 4, RTN, "RodentsMenu", (-300, -2600), None),
    PageRow("MuskratPages_mc_231", "MuskratPages", 4, RTN, "RodentsMenu", (-250, -3200), None),
    PageRow("BaverPages_mc_240", "BeaverPages", 4, RTN, "RodentsMenu", (-250, -3400), gbs(-300, -500)),
    PageRow("RedSquirrelPage", "RedSquirrelPages", 4, RTN, "RodentsMenu", (-250, -3000), None),
    PageRow("YellowPineChipPage", "YellowPineChipPages", 4, RTN, "RodentsMenu", (-250, -2900), None),
    PageRow("NoFlyingSquirrelPage", "NoFlyingSquirrelPages", 4, RTN, "RodentsMenu", (-250, -3200), nfs(-300, -650)),
    PageRow("GrndSquirrelPages_mc_274", "GrndSquirrelPages", 4, RTN, "RodentsMenu", (-250, -3200), nfs(-300, -650)),
]

UNGULATES_RABBIT = [
    PageRow("WTDeerPages_mc_324", "Whitetail", 4, RTN, "UngulateMenu", (-200, -3500), townsends(-300, -1600)),
    PageRow("MuleyPages_mc_340", "MuleDeer", 4, RTN, "UngulateMenu", (-300, -3400), townsends(-300, -1900)),
    PageRow("ElkPages_mc_351", "Elk", 4, RTN, "UngulateMenu", (-200, -3600), townsends(-300, -1700)),
    PageRow("MoosePages_mc_366", "Moose", 4, RTN, "UngulateMenu", (-200, -2700), townsends(-300, -2900)),
    PageRow("BighornPages_mc_376", "Bighorn", 4, RTN, "UngulateMenu", (-200, -2900), townsends(-300, -1500)),
    PageRow("CottontailPages_mc_308", "Cottontail", 4, RTN, "RabbitMenu", (-150, -3200), townsends(-300, -800)),
]

# The bats' status content is a button that only drags; the shrew's is a clip.
BATS_SHREW = [
    PageRow("BigEaredBatPages_mc_284", "TownsendBigEaredBatPages", 3, RTN, "BatMenu", (-200, -3400),
            townsends(-300, -2000), status_button=True),
    PageRow("LongEaredMyotisPages_mc_294", "LongEaredMyotis", 3, RTN, "BatMenu", (-200, -2500),
            townsends(-300, -800), status_button=True),
    PageRow("ShrewPages_mc_298", "NorthernWaterShrew", 4, RTN, "BatMenu", (-200, -2600), townsends(-300, -800)),
]

ROWS = CARNIVORES + RODENTS + UNGULATES_RABBIT + BATS_SHREW

PANELS = [
    PanelRow("BighornNameSlidercopy_378", "Bighorn", -1400),
    PanelRow("BlackBearCulturalNameSlider_439", "BlackBearPages", -1800),
    PanelRow("CottontailNameSlider_311", "Cottontail", -1200),
    PanelRow("ElkNameSlider_353", "Elk", -1600),
    PanelRow("GrizzlyBearCulturalNameSlider_449", "GrizzlyBearPages", -1700),
    PanelRow("MuleDeerNameSlider_342", "MuleDeer", -1100),
    PanelRow("WTDeerNameSlider_327", "Whitetail", -1900),
]
