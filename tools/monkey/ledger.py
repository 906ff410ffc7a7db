"""What the rules pay for an action: every change of the player's gold, gems, energy, mana bottles and items
between two snapshots must be one the action explains."""

import re

CURRENCIES = ("gold", "gem", "energy", "mana")
# Buttons that spend, by the end of their path: the currency, and where the price is read before the tap
# ("inspect" of the named object's Price field, a chest's named by the path, the button's own label, or a fixed
# amount).
SPENDS = [
    (re.compile(r"DialogTower/.*ButtonUpgrade$"), "gold", ("inspect", "DialogTower")),
    (re.compile(r"DialogPropertyDetail/.*ButtonUpgrade$"), "gold", ("inspect", "DialogPropertyDetail")),
    (re.compile(r"DialogCraft/.*ButtonCraft$"), "gem", ("inspect", "DialogCraft")),
    (re.compile(r"(CommonChest)/.*ButtonBuy$"), "gold", ("inspect", None)),
    (re.compile(r"(RareChest|LegendChest)/.*ButtonBuy$"), "gem", ("inspect", None)),
    (re.compile(r"GoldProductItemps\[\d\]/Button$"), "gem", ("label", None)),
    (re.compile(r"DialogMoreEnergy/.*Gem"), "gem", ("fixed", 20)),
    (re.compile(r"DialogStartGame/.*ButtonFight$"), "energy", ("fixed", 3)),
    (re.compile(r"DialogGameOver/.*ButtonReplay$"), "energy", ("fixed", 3)),
    (re.compile(r"ButtonManaBotle$"), "mana", ("fixed", 1)),
]
# Dialogs whose own rules credit the player while they are open: the spin's and the chest's prizes.
PRIZE_DIALOGS = {"DialogSpin", "DialogOpenChest"}
# Gold of the missions a result can pay on top of the kills: any sum of 300, 400 and 500.
MISSION_GOLD = {0, 300, 400, 500, 700, 800, 900, 1200}
GOLD_PER_KILL = 20
ENERGY_SECONDS = 180
MAX_ENERGY = 30


class Spend:
    """A tap on a button that may charge: the currency and the price read before the tap."""

    def __init__(self, currency, price, path):
        self.currency, self.price, self.path = currency, price, path


def spend_for(game, path, read_price=True):
    """The Spend a tap on `path` (a button, or an object up to two levels inside one) may make, or None.
    Its price is read through the driver; without `read_price` only a price that a purchase does not
    change (fixed, or the button's label) is read."""
    parts = path.split("/")
    for cut in range(3):
        if len(parts) - cut > 0:
            spend = spend_for_button(game, "/".join(parts[:len(parts) - cut]), read_price)
            if spend:
                return spend
    return None


def spend_for_button(game, path, read_price):
    for pattern, currency, (source, arg) in SPENDS:
        match = pattern.search(path)
        if not match:
            continue
        price = None
        if source == "inspect" and not read_price:
            pass
        elif source == "fixed":
            price = arg
        elif source == "inspect":
            # A chest's button names its chest in the path; the other dialogs are named in the table.
            fields = (game.send("inspect " + (arg or match.group(1))).get("components") or {})
            price = next((c["Price"] for c in fields.values() if "Price" in c), None)
        elif source == "label":
            text = (game.send('get "%s"' % path).get("text") or "").replace(",", "")
            price = int(text) if text.isdigit() else None
        return Spend(currency, price, path)
    return None


def wallet_problems(before, after, action, spend, seconds, energy_clock_new=False, reward_due=False):
    """The unexplained changes from `before` to `after` (two `state` answers) for one action. `spend` is the
    Spend of a tapped button (or None); `seconds` the game time the action let pass; `energy_clock_new`
    that the energy clock has never run in this game (its first run fills the energy); `reward_due` that a
    rewarded video ended just before, whose reward the game hands out a frame or two later."""
    problems = []
    w0, w1 = before["wallet"], after["wallet"]
    for currency in CURRENCIES + ("items",):
        if w1[currency] < 0:
            problems.append("%s is negative (%d)" % (currency, w1[currency]))
    open_dialogs = set(before["dialogs"]) | set(after["dialogs"])
    result_opened = "DialogGameOver" in after["dialogs"] and "DialogGameOver" not in before["dialogs"]
    # A rewarded video pays its reward at its end, during whatever action lets the time pass.
    rewarded = reward_due or "rewarded" in (before.get("ad"), after.get("ad"))
    # The simulated store's own prompt: confirming it completes the purchase.
    purchase = action.startswith("store finish") or "StorePrompt/" in action
    earning = bool(open_dialogs & PRIZE_DIALOGS) or result_opened or rewarded or purchase
    for currency in CURRENCIES:
        delta = w1[currency] - w0[currency]
        if delta < 0:
            if spend is None or spend.currency != currency:
                # Energy above the maximum comes down to it (a purchase can lift it past 30).
                if currency == "energy" and w0["energy"] > MAX_ENERGY and w1["energy"] >= MAX_ENERGY:
                    continue
                problems.append("%s fell by %d with no purchase (%s)" % (currency, -delta, action))
            elif spend.price is not None and (-delta > spend.price or (
                    -delta != spend.price and not earning and
                    not (currency == "energy" and energy_regained(w0["energy"] - spend.price,
                                                                  spend.price + delta, seconds)))):
                problems.append("%s fell by %d for a %d purchase (%s)" % (currency, -delta, spend.price,
                                                                        spend.path))
        elif delta > 0 and not earning:
            if currency == "energy" and (energy_regained(w0["energy"], delta, seconds) or
                                         (energy_clock_new and w1["energy"] == MAX_ENERGY)):
                continue
            if spend and spend.currency == "gem" and (
                    (currency == "gold" and "GoldProductItemps" in spend.path) or
                    (currency == "energy" and "DialogMoreEnergy" in spend.path)):
                continue
            problems.append("%s rose by %d with nothing paying it (%s)" % (currency, delta, action))
    if w1["items"] < w0["items"] and not (spend and "ButtonCraft" in spend.path):
        problems.append("items fell from %d to %d (%s)" % (w0["items"], w1["items"], action))
    if w1["items"] > w0["items"] and not earning:
        problems.append("items rose from %d to %d with nothing paying them (%s)" % (w0["items"], w1["items"],
                                                                                   action))
    return problems


def energy_regained(energy, delta, seconds):
    """Energy that comes back with time: one point per 180 s (plus one under way), up to the maximum."""
    return energy + delta <= MAX_ENERGY and delta <= seconds // ENERGY_SECONDS + 1


def result_problems(before, after):
    """When the result dialog opens in this action: the gems are the battle's head shots and the gold its
    kills plus first-completion missions."""
    if "DialogGameOver" in before["dialogs"] or "DialogGameOver" not in after["dialogs"]:
        return []
    match = after.get("match")
    if not match:
        return []
    gem = after["wallet"]["gem"] - before["wallet"]["gem"]
    gold = after["wallet"]["gold"] - before["wallet"]["gold"]
    problems = []
    if gem != match["headShots"]:
        problems.append("the result paid %d gems for %d head shots" % (gem, match["headShots"]))
    if gold - match["kills"] * GOLD_PER_KILL not in MISSION_GOLD:
        problems.append("the result paid %d gold for %d kills" % (gold, match["kills"]))
    return problems
