"""Walks Velimora's main window through AT-SPI and checks what a screen reader finds there.

Run by atspi-walk.sh, with the program started on the worked example (quantity 1000, oil in the
alcohol 2, castor 10, synthetic 5, nitromethane 2).
"""
import sys
import time

import pyatspi

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def application(name, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    sys.exit(f"atspi-walk: no application named {name} on the bus")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def value(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def text(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None


def labels(node):
    found = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            found += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return found


def nodes():
    return [n for n in walk(window) if showing(n)]


def named(role, name):
    for node in nodes():
        if node.getRole() == role and node.name == name:
            return node
    return None


def wait_for(condition, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return False


app = application("Velimora")
window = None
wait_for(lambda: any(app.getChildAtIndex(i).name == "Velimora" for i in range(app.childCount)))
for i in range(app.childCount):
    if app.getChildAtIndex(i).name == "Velimora":
        window = app.getChildAtIndex(i)
if window is None:
    sys.exit("atspi-walk: the main window is not on the bus")

# The loaded percentages start the refresh; the gauges follow within a moment.
wait_for(lambda: sorted(value(n) or 0 for n in nodes()
                        if n.getRole() == pyatspi.ROLE_PROGRESS_BAR) == [2, 5, 10])

quantity = named(pyatspi.ROLE_TEXT, "ml miscela da preparare")
check(quantity is not None, "the quantity field is not named by its label")
if quantity is not None:
    check(text(quantity) == "1000", f"the quantity field reads {text(quantity)!r}")
    check(labels(quantity) == ["ml miscela da preparare"], "the quantity field has no label")

for name, expected in [("% di olio già presente nell'alcool", 2), ("% Olio di Ricino", 10),
                       ("% Olio Sintetico", 5), ("% Nitrometano", 2)]:
    field = named(pyatspi.ROLE_SPIN_BUTTON, name)
    check(field is not None, f"no spin button named {name!r}")
    if field is not None:
        check(value(field) == expected, f"{name!r} tells {value(field)!r}, not {expected}")
        check(labels(field) == [name], f"{name!r} is labelled by {labels(field)!r}")

for name, expected in [("% Olio di Ricino", 10), ("% Olio Sintetico", 5), ("% Nitrometano", 2)]:
    gauge = named(pyatspi.ROLE_PROGRESS_BAR, name)
    check(gauge is not None, f"no progress bar named {name!r}")
    if gauge is not None:
        check(value(gauge) == expected, f"the gauge {name!r} tells {value(gauge)!r}")

check(any(n.name.startswith("Grafico delle %: Olio di Ricino 10 %") for n in nodes()),
      "the tube does not say the mix")

calculate = named(pyatspi.ROLE_PUSH_BUTTON, "Calcola")
check(calculate is not None, "no button named Calcola")
page = None
for node in nodes():
    if node.name == "Pagina dei risultati" and text(node) is not None:
        page = node
check(page is not None, "no page named 'Pagina dei risultati'")
if calculate is not None and page is not None:
    calculate.queryAction().doAction(0)
    check(wait_for(lambda: (text(page) or "").startswith("Preparazione di ml 1000")),
          f"the report does not read in the page: {text(page)!r}")

unnamed = [n.getRoleName() for n in nodes()
           if n.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
                              pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON)
           and not n.name.strip()]
check(not unnamed, f"unnamed visible buttons: {unnamed}")

if failures:
    print("atspi-walk: " + "\natspi-walk: ".join(failures))
    sys.exit(1)
print("atspi-walk: the main window reads as it should")
