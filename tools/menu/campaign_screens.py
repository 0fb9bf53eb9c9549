"""The campaign's screens for make_menu.py: chapter, mode, map, rewards, results, achievements
panes and their card templates. `b` is make_menu itself, whose builders these use."""

CARD_ORDER = 2
ROWS = 6  # the largest race


def icon(b, name, ref, position, size, order):
    return b.sprite(name, position, ref, order, scale=(size / (96 / b.PPU),) * 2 + (1,))


def roller_strip(b, list_path, width, height, position):
    """Takes drags that miss the cards and rolls the list."""
    return b.obj("Strip", position, [b.collider(width, height), b.comp("RollerControl", roller=list_path)])


def card_button(b, display_type, width, height):
    return [b.collider(width, height),
            b.comp("RollerButton", control=f"~#{display_type}", methodToCall="ClickedAction")]


def horizontal_list(b, element_length, offset, y=0.0):
    return b.obj("List", (0, y, 0), [b.comp("HorizontalScrollList", slots=["~/Slot"], elementLength=element_length,
                                            offset=offset)], [b.obj("Slot", (0, 0, 0))])


def vertical_list(b, y, children=None):
    """The list itself rolls from 0; its slot holds the first row at height `y`."""
    return b.obj("List", (0, 0, 0), [b.comp("VerticalScrollList", slots=["~/Slot"], elementLength=0.4, offset=0.0)],
                 [b.obj("Slot", (0, y, 0))] + (children or []))


# ---------------------------------------------------------------- templates

def mode_display(b):
    o = CARD_ORDER
    w, h = 0.95, 1.2
    bar_sx, bar_sy = 0.5 / (320 / b.PPU), 0.06 / (40 / b.PPU)
    fields = {"picRenderer": "~/Pic#SpriteRenderer", "modeNameDisplay": "~/Name#TextMesh",
              "iconDisplay": "~/Icon#SpriteRenderer", "statusGroup": "~/Status", "percentDisplay": "~/Status/Percent#TextMesh",
              "percentBar": "~/Status/Bar", "percentBarUnderlay": "~/Status/BarBack", "priceGroup": "~/Price",
              "priceDisplay": "~/Price/Amount#TextMesh", "priceIconDisplay": "~/Price/Icon#SpriteRenderer",
              "scrollListButtons": ["~#RollerButton"]}
    children = [
        b.panel("Panel", w, h, o, position=(0, 0, 0.02)),
        b.sprite("Pic", (0, 0.2, 0.01), "ModeClassic", o + 1, scale=(0.95, 0.95, 1)),
        icon(b, "Icon", "IconPlay", (0.34, 0.48, 0), 0.14, o + 3),
        b.text("Name", "", (0, -0.14, 0), 0.085, o + 2),
        b.obj("Status", (0, -0.34, 0), None, [
            b.sprite("BarBack", (-0.34, 0, 0.01), "BarBack", o + 2, scale=(bar_sx, bar_sy, 1)),
            b.sprite("Bar", (-0.34, 0, 0), "BarFill", o + 3, scale=(bar_sx, bar_sy, 1)),
            b.text("Percent", "0%", (0.3, 0, 0), 0.06, o + 3)]),
        b.obj("Price", (0, -0.34, 0), None, [
            icon(b, "Icon", "IconGoldLight", (-0.14, 0, 0), 0.1, o + 3),
            b.text("Amount", "0", (-0.06, 0, 0), 0.075, o + 3, b.GOLD_TEXT, anchor="MiddleLeft")], active=False),
    ]
    root = {"name": "ModeDisplay", "layer": b.UI_LAYER,
            "components": card_button(b, "GameModeDisplay", w, h) + [b.comp("GameModeDisplay", **fields)],
            "children": children}
    return b.resolve(root, [])


def map_display(b):
    o = CARD_ORDER
    w, h = 0.9, 1.2
    long_sx, long_sy = 0.7 / (300 / b.PPU), 0.2 / (100 / b.PPU)
    fields = {"nameDisplay": "~/Name#TextMesh", "trophyIconDisplay": "~/Trophy#SpriteRenderer",
              "statusIconDisplay": "~/Status#SpriteRenderer", "picRenderer": "~/Pic#SpriteRenderer",
              "priceObjects": "~/Price", "priceTypeDisplay": "~/Price/Type#TextMesh",
              "priceDisplay": "~/Price/Amount#TextMesh", "priceIconRenderer": "~/Price/Icon#SpriteRenderer",
              "priceButtonUnderlay": "~/Price/Underlay#SpriteRenderer", "readyToRace": "~/Ready",
              "flashOverlay": "~/Flash", "scrollListButtons": ["~#RollerButton"]}
    flash = b.sprite("Flash", (0, 0, -0.02), "White", o + 20, color="#ffffff00",
                     scale=(w * b.PPU / 8, h * b.PPU / 8, 1))
    flash["active"] = False
    children = [
        b.panel("Panel", w, h, o, position=(0, 0, 0.02)),
        b.sprite("Pic", (0, 0.24, 0.01), "Map0", o + 1, scale=(1.12, 1.12, 1), atlas=b.MAPS_ATLAS),
        icon(b, "Trophy", "TrophyNone", (-0.33, 0.5, 0), 0.15, o + 3),
        icon(b, "Status", "IconPlay", (0.33, 0.5, 0), 0.14, o + 3),
        b.text("Name", "", (0, -0.1, 0), 0.075, o + 2),
        b.obj("Price", (0, -0.36, 0), None, [
            b.sprite("Underlay", (0, 0, 0.01), "ButtonLongYellow", o + 2, scale=(long_sx, long_sy, 1)),
            b.text("Type", "", (-0.1, 0, 0), 0.055, o + 3, b.TEXT_DARK, anchor="MiddleRight"),
            icon(b, "Icon", "IconGoldLight", (-0.02, 0, 0), 0.09, o + 3),
            b.text("Amount", "0", (0.05, 0, 0), 0.065, o + 3, b.TEXT_DARK, anchor="MiddleLeft")], active=False),
        b.obj("Ready", (0, -0.36, 0), None, [
            b.sprite("Underlay", (0, 0, 0.01), "ButtonLongGreen", o + 2, scale=(long_sx, long_sy, 1)),
            b.text("Label", "RACE!", (0, 0, 0), 0.075, o + 3)], active=False),
        flash,
    ]
    root = {"name": "MapDisplay", "layer": b.UI_LAYER,
            "components": card_button(b, "MapDisplay", w, h) + [b.comp("MapDisplay", **fields)],
            "children": children}
    return b.resolve(root, [])


def map_rewards_group(b):
    o = CARD_ORDER
    fields = {"mapNameDisplay": "~/Name#TextMesh", "bonusGoldDisplay": "~/Gold#TextMesh",
              "bonusExpDisplay": "~/Exp#TextMesh", "separator": "~/Separator", "displayPlacement": "~/Placement",
              "displayHeight": 0.2}
    children = [
        b.text("Name", "", (-1.25, 0, 0), 0.085, o + 2, b.GOLD_TEXT, anchor="MiddleLeft"),
        b.text("PickupsCaption", "PICKUPS", (0.2, 0, 0), 0.05, o + 2, "#cfe0ff", anchor="MiddleRight"),
        icon(b, "GoldIcon", "IconGoldLight", (0.32, 0, 0), 0.1, o + 2),
        b.text("Gold", "0", (0.4, 0, 0), 0.065, o + 2, anchor="MiddleLeft"),
        b.text("ExpCaption", "XP", (0.85, 0, 0), 0.06, o + 2, "#9fe0ff"),
        b.text("Exp", "0", (0.95, 0, 0), 0.065, o + 2, anchor="MiddleLeft"),
        b.obj("Placement", (0, -0.2, 0)),
        b.sprite("Separator", (0, -0.6, 0), "White", o + 1, color="#ffc43c80",
                 scale=(2.6 * b.PPU / 8, 0.008 * b.PPU / 8, 1)),
    ]
    return b.resolve({"name": "MapRewardsGroup", "layer": b.UI_LAYER,
                      "components": [b.comp("MapRewardGroupDisplay", **fields)], "children": children}, [])


def map_reward_display(b):
    o = CARD_ORDER
    fields = {"statusIcon": "~/Status#SpriteRenderer", "icon": "~/Trophy#SpriteRenderer",
              "goldRewardDisplay": "~/Gold#TextMesh", "vipRewardDisplay": "~/Vip#TextMesh",
              "expRewardDisplay": "~/Exp#TextMesh"}
    children = [
        icon(b, "Status", "LightRed", (-1.15, 0, 0), 0.09, o + 2),
        icon(b, "Trophy", "TrophyNone", (-0.95, 0, 0), 0.15, o + 2),
        icon(b, "GoldIcon", "IconGoldLight", (-0.3, 0, 0), 0.1, o + 2),
        b.text("Gold", "0", (-0.22, 0, 0), 0.065, o + 2, anchor="MiddleLeft"),
        icon(b, "VipIcon", "IconVipLight", (0.3, 0, 0), 0.1, o + 2),
        b.text("Vip", "0", (0.38, 0, 0), 0.065, o + 2, anchor="MiddleLeft"),
        b.text("ExpCaption", "XP", (0.85, 0, 0), 0.06, o + 2, "#9fe0ff"),
        b.text("Exp", "0", (0.95, 0, 0), 0.065, o + 2, anchor="MiddleLeft"),
    ]
    return b.resolve({"name": "MapRewardDisplay", "layer": b.UI_LAYER,
                      "components": [b.comp("MapRewardDisplay", **fields)], "children": children}, [])


def achievement_display(b):
    o = CARD_ORDER
    fields = {"nameDisplay": "~/Title#TextMesh", "descriptionDisplay": "~/Description#TextMesh",
              "statusIcon": "~/Status#SpriteRenderer", "rewardGoldDisplay": "~/Gold#TextMesh",
              "rewardVipDisplay": "~/Vip#TextMesh", "rewardExpDisplay": "~/Exp#TextMesh"}
    children = [
        b.sprite("Band", (0, 0, 0.02), "White", o, color="#1a2450c0", scale=(2.9 * b.PPU / 8, 0.34 * b.PPU / 8, 1)),
        icon(b, "Status", "LightRed", (-1.32, 0, 0), 0.11, o + 2),
        b.text("Title", "", (-1.2, 0.06, 0), 0.07, o + 2, b.GOLD_TEXT, anchor="MiddleLeft"),
        b.text("Description", "", (-1.2, -0.07, 0), 0.05, o + 2, "#cfe0ff", anchor="MiddleLeft", bold=False),
        icon(b, "GoldIcon", "IconGoldLight", (0.5, 0, 0), 0.1, o + 2),
        b.text("Gold", "0", (0.58, 0, 0), 0.065, o + 2, anchor="MiddleLeft"),
        icon(b, "VipIcon", "IconVipLight", (0.92, 0, 0), 0.1, o + 2),
        b.text("Vip", "0", (1.0, 0, 0), 0.065, o + 2, anchor="MiddleLeft"),
        b.text("ExpCaption", "XP", (1.22, 0, 0), 0.06, o + 2, "#9fe0ff"),
        b.text("Exp", "0", (1.3, 0, 0), 0.065, o + 2, anchor="MiddleLeft"),
    ]
    return b.resolve({"name": "AchievementDisplay", "layer": b.UI_LAYER,
                      "components": [b.comp("AchievementDisplay", **fields)], "children": children}, [])


def templates(b):
    return {"Prefabs/ModeDisplay.json": mode_display(b), "Prefabs/MapDisplay.json": map_display(b),
            "Prefabs/MapRewardsGroup.json": map_rewards_group(b),
            "Prefabs/MapRewardDisplay.json": map_reward_display(b),
            "Prefabs/AchievementDisplay.json": achievement_display(b)}


# ---------------------------------------------------------------- panes

def chapter_card(b, index, chapter):
    o = CARD_ORDER
    w, h = 1.5, 1.2
    fields = {"picRenderer": "~/Pic#SpriteRenderer", "chapterNameDisplay": "~/Name#TextMesh",
              "completionDisplay": "~/Completion#TextMesh", "scrollListButtons": ["~#RollerButton"]}
    return b.obj(f"Chapter{index}", (index * 1.7, 0, 0),
                 [b.collider(w, h), b.comp("RollerButton", control=f"~#ChapterDisplay", methodToCall="ClickedAction"),
                  b.comp("ChapterDisplay", **fields)], [
        b.panel("Panel", w, h, o, position=(0, 0, 0.02)),
        b.sprite("Pic", (0, 0.14, 0.01), chapter["picName"], o + 1),
        b.text("Name", chapter["displayName"], (0, -0.38, 0), 0.1, o + 2, b.GOLD_TEXT),
        b.text("Completion", "0%", (0.58, 0.47, 0), 0.07, o + 3),
    ])


def chapter_pane(b, path, chapters):
    cards = [chapter_card(b, i, c) for i, c in enumerate(chapters)]
    lst = b.obj("List", (0, -0.02, 0), [b.comp("HorizontalScrollList", slots=[], elementLength=1.5, offset=0.2)], cards)
    fields = {"scrollList": f"{path}/List#HorizontalScrollList",
              "chapterDisplays": [f"{path}/List/Chapter{i}#ChapterDisplay" for i in range(len(chapters))]}
    return [lst, roller_strip(b, f"{path}/List#HorizontalScrollList", 3.6, 1.3, (0, -0.02, 0.1))], fields


def mode_pane(b, path):
    anchor = b.obj("Anchor", (0, -0.02, 0), None, [horizontal_list(b, 0.95, 0.12)])
    chapters = b.button("Chapters", "CHAPTERS", f"{path}#GameModePane", "ShowChapters", "Yellow", (-1.3, -0.7, -0.02),
                        0.6, 0.16, 6, label_size=0.06)
    fields = {"scrollListAnchor": f"{path}/Anchor", "scrollList": f"{path}/Anchor/List#HorizontalScrollList"}
    return [anchor, chapters, roller_strip(b, f"{path}/Anchor/List#HorizontalScrollList", 3.6, 1.3, (0, -0.02, 0.1))], fields


def map_pane(b, path):
    anchor = b.obj("Anchor", (0, -0.02, 0), None, [horizontal_list(b, 0.9, 0.12)])
    rewards = b.button("Rewards", "REWARDS", f"{path}#MapPane", "RewardsAction", "Yellow", (1.3, -0.7, -0.02),
                       0.6, 0.16, 6, label_size=0.06, icon="IconTrophy")
    fields = {"scrollListAnchor": f"{path}/Anchor", "scrollList": f"{path}/Anchor/List#HorizontalScrollList"}
    return [anchor, rewards, roller_strip(b, f"{path}/Anchor/List#HorizontalScrollList", 3.6, 1.3, (0, -0.02, 0.1))], fields


def rewards_pane(b, path):
    fields = {"scrollList": f"{path}/List#VerticalScrollList"}
    return [vertical_list(b, 0.55), roller_strip(b, f"{path}/List#VerticalScrollList", 3.6, 1.45, (0, -0.05, 0.1))], fields


def result_row(b, i, y):
    o = CARD_ORDER
    fields = {"positionDisplay": "~/Position#TextMesh", "nameDisplay": "~/Name#TextMesh",
              "timeDisplay": "~/Third#TextMesh", "carDisplay": "~/Car#TextMesh", "upgradesDisplay": "~/Power#TextMesh"}
    band = "#ffffff18" if i % 2 == 0 else "#ffffff0a"
    return b.obj(f"Row{i}", (0, y, 0), [b.comp("ResultsPaneItem", **fields)], [
        b.sprite("Band", (0, 0, 0.02), "White", o, color=band, scale=(2.9 * b.PPU / 8, 0.11 * b.PPU / 8, 1)),
        b.text("Position", str(i + 1), (-1.3, 0, 0), 0.065, o + 2, b.GOLD_TEXT),
        b.text("Name", "", (-1.1, 0, 0), 0.065, o + 2, anchor="MiddleLeft"),
        b.text("Third", "", (0.05, 0, 0), 0.065, o + 2),
        b.text("Car", "", (0.7, 0, 0), 0.06, o + 2),
        b.text("Power", "", (1.3, 0, 0), 0.065, o + 2),
    ], active=False)


def results_pane(b, path):
    o = CARD_ORDER
    header = b.obj("Header", (0, 0.52, 0), None, [
        b.text("Position", "#", (-1.3, 0, 0), 0.055, o + 2, "#9fb0e0"),
        b.text("Name", "DRIVER", (-1.1, 0, 0), 0.055, o + 2, "#9fb0e0", anchor="MiddleLeft"),
        b.text("Third", "TIME", (0.05, 0, 0), 0.055, o + 2, "#9fb0e0"),
        b.text("Car", "CAR", (0.7, 0, 0), 0.055, o + 2, "#9fb0e0"),
        b.text("Power", "POWER", (1.3, 0, 0), 0.055, o + 2, "#9fb0e0"),
    ])
    rows = [result_row(b, i, 0.38 - i * 0.125) for i in range(ROWS)]
    reward = b.obj("Reward", (-0.45, -0.6, 0), [b.comp("ResultsPaneReward", goldDisplay="~/Gold#TextMesh",
                                                          vipDisplay="~/Vip#TextMesh", xpDisplay="~/Xp#TextMesh")], [
        b.text("Caption", "REWARD", (-0.85, 0, 0), 0.07, o + 2, b.GOLD_TEXT),
        icon(b, "GoldIcon", "IconGoldLight", (-0.5, 0, 0), 0.12, o + 2),
        b.text("Gold", "0", (-0.4, 0, 0), 0.08, o + 2, anchor="MiddleLeft"),
        icon(b, "VipIcon", "IconVipLight", (0.0, 0, 0), 0.12, o + 2),
        b.text("Vip", "0", (0.1, 0, 0), 0.08, o + 2, anchor="MiddleLeft"),
        b.text("XpCaption", "XP", (0.45, 0, 0), 0.07, o + 2, "#9fe0ff"),
        b.text("Xp", "0", (0.55, 0, 0), 0.08, o + 2, anchor="MiddleLeft"),
    ])
    tiers = b.obj("Tiers", (0, -0.36, 0), [b.comp("ResultsGoalTiers", goldLabel="~/Gold#TextMesh",
                                                    silverLabel="~/Silver#TextMesh", bronzeLabel="~/Bronze#TextMesh")], [
        icon(b, "GoldIcon", "TrophyGold", (-0.6, 0, 0), 0.13, o + 2),
        b.text("Gold", "", (-0.5, 0, 0), 0.07, o + 2, anchor="MiddleLeft"),
        icon(b, "SilverIcon", "TrophySilver", (-0.1, 0, 0), 0.13, o + 2),
        b.text("Silver", "", (0.0, 0, 0), 0.07, o + 2, anchor="MiddleLeft"),
        icon(b, "BronzeIcon", "TrophyBronze", (0.4, 0, 0), 0.13, o + 2),
        b.text("Bronze", "", (0.5, 0, 0), 0.07, o + 2, anchor="MiddleLeft"),
    ], active=False)
    banner = b.obj("Congrats", (0, 0.62, -0.01), None, [
        b.sprite("Band", (0, 0, 0.01), "White", o + 4, color="#ffc43cd0", scale=(1.2 * b.PPU / 8, 0.12 * b.PPU / 8, 1)),
        b.text("Text", "YOU WON!", (0, 0, 0), 0.085, o + 5, b.TEXT_DARK)], active=False)
    cont = b.button("Continue", "CONTINUE", f"{path}#ResultsPane", "ContinueAction", "Green", (1.2, -0.6, -0.02),
                    0.75, 0.22, 6, label_size=0.075)
    fields = {"resultItems": [f"{path}/Row{i}#ResultsPaneItem" for i in range(ROWS)],
              "rewardDisplay": f"{path}/Reward#ResultsPaneReward", "congratsObject": f"{path}/Congrats",
              "variableLabel": f"{path}/Header/Third#TextMesh", "goalTiers": f"{path}/Tiers#ResultsGoalTiers"}
    return [header] + rows + [reward, tiers, banner, cont], fields


def achievements_pane(b, path):
    claim = b.obj("Claim", (1.2, -0.62, -0.02), None, [
        b.button("ClaimAll", "CLAIM ALL", f"{path}#AchievementsPane", "ClaimAllRewards", "Green", (0, 0, 0), 0.75, 0.2,
                 8, label_size=0.07)], active=False)
    fields = {"scrollList": f"{path}/List#VerticalScrollList", "claimGroup": f"{path}/Claim"}
    return [vertical_list(b, 0.5), claim,
            roller_strip(b, f"{path}/List#VerticalScrollList", 3.6, 1.45, (0, -0.05, 0.1))], fields


BUILDERS = {"ChooseChapter": chapter_pane, "ChooseMode": mode_pane, "ChooseMap": map_pane, "Rewards": rewards_pane,
            "Results": results_pane, "Achievements": achievements_pane}


def pane_content(b, pane_type, path, chapters):
    """The pane's own children and component fields; None for a pane built elsewhere."""
    builder = BUILDERS.get(pane_type)
    if builder is None:
        return None
    return builder(b, path, chapters) if pane_type == "ChooseChapter" else builder(b, path)


def achievements_button(b, node):
    """Turns the main menu's achievements button into the one that glows while rewards wait."""
    c = next(c for c in node["components"] if c["type"] == "ColoredMenuButtonWithLabel")
    c["type"] = "AchievementsButton"
    c["fields"] = {"control": c["fields"]["control"], "methodToCall": c["fields"]["methodToCall"], "glow": "~/Glow",
                   "from": "#ffd25700", "to": "#ffd257ff", "speed": 2.0}
    glow = b.sprite("Glow", (0, 0, 0.01), "Glow", 1, color="#ffd257c0", scale=(0.9, 0.5, 1))
    glow["active"] = False
    node["children"].insert(0, glow)
    return node
