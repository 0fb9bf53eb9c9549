"""The shop for make_menu.py: its pane with the free VIP pack and the confirmation window the
pack opens. `b` is make_menu itself, whose builders these use."""

ORDER = 2


def icon(b, name, ref, position, size, order):
    return b.sprite(name, position, ref, order, scale=(size / (96 / b.PPU),) * 2 + (1,))


def free_pack(b, path):
    """The free VIP pack's card: a video pays 3 VIP."""
    o = ORDER
    w, h = 1.3, 1.15
    me = f"{path}/Anchor/FreePack#ShopDisplay"
    watch = b.button("Watch", "WATCH VIDEO", me, "ClickedAction", "Green", (0, -0.38, -0.01), 0.9, 0.22, o + 3,
                     label_size=0.065, icon="IconPlay")
    # The button's face takes the shine; a scene binding may start it.
    underlay = next(c for c in watch["children"] if c["name"] == "Underlay")
    underlay["components"][0]["fields"]["materials"] = ["Materials/SpriteShine"]
    underlay["components"].append(b.comp("ShineAdColony", shineTime=0.8))
    fields = {"control": f"{path}#ShopPane", "type": "GoldPackFree", "priceDisplay": "~/Price#TextMesh",
              "rewardDisplay": "~/Reward#TextMesh", "rewardIcon": "~/Icon#SpriteRenderer"}
    reward = b.text("Reward", "3", (0.12, 0.08, 0), 0.2, o + 3, b.GOLD_TEXT, anchor="MiddleLeft")
    reward["components"].append(b.comp("AdColonyRewardAmountDisplay"))
    return b.obj("FreePack", (0, -0.05, 0), [b.comp("ShopDisplay", **fields)], [
        b.panel("Panel", w, h, o, position=(0, 0, 0.02)),
        b.sprite("Glow", (0, 0.1, 0.015), "Glow", o + 1, color="#7cc8ff60", scale=(1.0, 0.8, 1)),
        b.text("Title", "FREE VIP PACK", (0, 0.42, 0), 0.09, o + 3),
        icon(b, "Icon", "IconVipLight", (-0.14, 0.08, 0), 0.34, o + 2),
        reward,
        b.text("Price", "FREE", (0, -0.17, 0), 0.075, o + 3, "#8cf08c"),
        watch,
    ])


def pane_content(b, path):
    """The shop pane's children and component fields."""
    anchor = b.obj("Anchor", (0, 0, 0), None, [free_pack(b, path)])
    fields = {"animationAnchor": f"{path}/Anchor", "displays": [f"{path}/Anchor/FreePack#ShopDisplay"],
              "purchasedWindow": "Menu/Windows/ShopPurchasedWindow#ShopPurchasedWindow"}
    return [anchor], fields


def purchased_window(b):
    """What the shop paid: the currency's splash and icon, the amount and the pack's name."""
    o = b.ORDER["window"]
    me = "~/..#ShopPurchasedWindow"
    fields = {"splashDisplay": "~/Splash#SpriteRenderer", "rewardIcon": "~/Icon#SpriteRenderer",
              "rewardDisplay": "~/Amount#TextMesh", "nameDisplay": "~/Name#TextMesh",
              "vipSplash": f"{b.ATLAS}#Glow", "goldSplash": f"{b.ATLAS}#Glow"}
    splash = b.sprite("Splash", (0, 0.02, 0.005), "Glow", o + 2, color="#7cc8ffa0", scale=(1.6, 1.0, 1))
    return b.obj("ShopPurchasedWindow", (0, 0, 0), [b.comp("ShopPurchasedWindow", **fields)], [
        b.backdrop(o), b.panel("Panel", 2.0, 1.3, o + 1, position=(0, 0, 0.01)),
        b.text("Title", "YOU GOT", (0, 0.45, 0), 0.12, o + 3, b.GOLD_TEXT),
        splash,
        icon(b, "Icon", "IconVipDark", (-0.16, 0.06, 0), 0.3, o + 3),
        b.text("Amount", "0", (0.06, 0.06, 0), 0.18, o + 3, anchor="MiddleLeft"),
        b.text("Name", "", (0, -0.22, 0), 0.08, o + 3),
        b.button("Close", "GREAT", me, "Hide", "Green", (0, -0.45, 0), 0.75, 0.22, o + 3),
    ], active=False)
