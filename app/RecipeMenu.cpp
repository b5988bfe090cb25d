/*
 * Keeps a menu in step with a source of recipes asked at each opening. aboutToShow runs refresh(),
 * which puts the new list in `m_shown` and gives the old one to showRecipes(), so that only items
 * whose recipe differs get new texts; an empty old list has them all set again, as after a change
 * of language or units. Item i stands for recipe i of `m_shown`, and choose() relies on it. The
 * typical blends have items of their own that send the same signal. The menu only announces
 * commands: saving, deleting and loading are left to whoever is connected.
 */
#include "RecipeMenu.h"

#include "EventGuard.h"
#include "RecipeDialogs.h"
#include "TypicalBlends.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <cstddef>
#include <string>
#include <utility>

namespace velimora {

namespace {

// A name as a menu shows it: an "&" of its own is no access key.
QString menuText(const std::string& name) {
    // "Prova & gara" becomes "Prova && gara", which Qt draws with a single "&".
    return QString::fromStdString(name).replace('&', QLatin1String("&&"));
}

// The application's style, but that a disabled item takes the highlight as any other does, so that
// "(nessuna ricetta)" and "Elimina ricetta..." show their hints too; the style draws it without
// the highlight, so it gets a frame in the highlight's colour.
class HighlightDisabledItems : public QProxyStyle {
public:
    // Made from the style's name: QProxyStyle takes ownership of a style object passed to it, and
    // the application's own must keep its owner.
    explicit HighlightDisabledItems(QObject* owner) : QProxyStyle(QApplication::style()->name()) {
        // QWidget::setStyle() takes no ownership, so the parent is what deletes the style.
        setParent(owner);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        // Drawn after the base style, so that the item's own background does not cover the frame.
        if (element == CE_MenuItem && option->state.testFlag(State_Selected) &&
            !option->state.testFlag(State_Enabled)) {
            painter->save();
            painter->setPen(option->palette.color(QPalette::Active, QPalette::Highlight));
            painter->setBrush(Qt::NoBrush);
            // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's
            // size. For an item 200 wide from 0, the shrunk rectangle puts the right edge on pixel
            // 199, still inside the item.
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }
};

} // namespace

RecipeMenu::RecipeMenu(RecipeSource recipes, QWidget* parent, UnitsSource units)
    : QMenu(parent), m_recipes(std::move(recipes)), m_units(std::move(units)) {
    setObjectName("recipeMenu");
    setStyle(new HighlightDisabledItems(this));
    m_saveItem = addAction(QString());
    m_saveItem->setObjectName("saveRecipeItem");
    m_recipesStart = addSeparator();
    m_recipesStart->setObjectName("recipesSeparator");
    // In the menu from the start, as `m_noRecipeItemShown` says with its initial true; the two
    // must change together.
    m_noRecipeItem = addAction(QString());
    m_noRecipeItem->setObjectName("noRecipeItem");
    m_noRecipeItem->setEnabled(false);
    m_recipesEnd = addSeparator();
    m_recipesEnd->setObjectName("deleteRecipeSeparator");
    m_deleteItem = addAction(QString());
    m_deleteItem->setObjectName("deleteRecipeItem");
    addSeparator()->setObjectName("blendsSeparator");
    createBlendMenu();

    connect(m_saveItem, &QAction::triggered, this, &RecipeMenu::saveRequested);
    connect(m_deleteItem, &QAction::triggered, this, &RecipeMenu::deleteRequested);
    // aboutToShow comes before the menu is on screen, so the items changed by refresh() are those
    // the user sees.
    connect(this, &QMenu::aboutToShow, this, guard(this, &RecipeMenu::refresh));
    retranslate();
}

void RecipeMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        guarded([this] { retranslate(); });
    QMenu::changeEvent(event);
}

void RecipeMenu::retranslate() {
    setTitle(tr("&Ricette"));
    menuAction()->setStatusTip(tr("Miscele salvate con un nome, da ricaricare in un attimo"));
    m_saveItem->setText(tr("&Salva come ricetta..."));
    m_saveItem->setStatusTip(tr("Salva con un nome i cinque valori della miscela com'è ora"));
    m_noRecipeItem->setText(tr("(nessuna ricetta)"));
    m_noRecipeItem->setStatusTip(
        tr("Nessuna ricetta salvata: «Salva come ricetta...» ne salva una"));
    m_deleteItem->setText(tr("&Elimina ricetta..."));
    m_deleteItem->setStatusTip(tr("Sceglie una ricetta salvata e la elimina"));
    retranslateBlends();
    // An empty `before` matches no recipe, so each hint is set again in the new language.
    showRecipes({});
}

void RecipeMenu::createBlendMenu() {
    m_blendMenu = addMenu(QString());
    m_blendMenu->setObjectName("blendMenu");
    m_blendMenu->menuAction()->setObjectName("blendMenuItem");
    const auto blends = typicalBlends();
    for (std::size_t i = 0; i < blends.size(); ++i) {
        QAction* item = m_blendMenu->addAction(QString());
        item->setObjectName(QStringLiteral("blendItem%1").arg(i + 1));
        // The index is captured and not the name, which is translated when the blend is chosen, in
        // the language of that moment.
        connect(item, &QAction::triggered, this, [this, i] {
            const TypicalBlend& blend = typicalBlends()[i];
            emit recipeChosen(
                {QCoreApplication::translate(kTypicalBlendsContext, blend.name).toStdString(),
                 blend.quantity, blend.percents});
        });
        m_blendItems << item;
    }
}

void RecipeMenu::retranslateBlends() {
    m_blendMenu->setTitle(tr("&Miscele tipiche"));
    m_blendMenu->menuAction()->setStatusTip(
        tr("Miscele da cui partire, una per tipo di motore: si caricano come una ricetta"));
    const auto blends = typicalBlends();
    for (std::size_t i = 0; i < blends.size(); ++i) {
        const TypicalBlend& blend = blends[i];
        QAction* item = m_blendItems[static_cast<qsizetype>(i)];
        item->setText(QStringLiteral("&%1 %2").arg(
            QString::number(i + 1),
            QCoreApplication::translate(kTypicalBlendsContext, blend.name)));
        item->setStatusTip(
            tr("%1. Carica: %2")
                .arg(QCoreApplication::translate(kTypicalBlendsContext, blend.use),
                     recipeValuesText(blend.quantity, blend.percents, m_shownUnits)));
    }
}

void RecipeMenu::refresh() {
    std::vector<Recipe> recipes = m_recipes();
    // Calling an empty std::function throws, hence the test.
    const UnitSystem units = m_units ? m_units() : UnitSystem::Millilitres;
    if (units != m_shownUnits) {
        // Stored before the two calls below, which both read it for the hints. The blends'
        // quantities change with the units too, even when the recipes are the same.
        m_shownUnits = units;
        m_shown = std::move(recipes);
        retranslateBlends();
        showRecipes({});
        return;
    }
    // The same recipes keep the items they have: a long menu opens at once.
    if (recipes == m_shown)
        return;
    // showRecipes() reads the new list from `m_shown`, so it goes in first, and the old one is
    // kept to compare with.
    const std::vector<Recipe> before = std::exchange(m_shown, std::move(recipes));
    showRecipes(before);
}

void RecipeMenu::showRecipes(const std::vector<Recipe>& before) {
    // An item per recipe, kept from one opening to the next: Qt adds and removes a menu's items
    // one at a time, each in time proportional to the menu, so only the difference in number is
    // made or taken away.
    const auto count = static_cast<qsizetype>(m_shown.size());
    // Items go from the end, so those left keep their numbered object names. From 12 recipes to 10
    // the last two items go, whichever recipes were deleted, and the texts move up below.
    while (m_recipeItems.size() > count) {
        QAction* item = m_recipeItems.takeLast();
        removeAction(item);
        // Later: this may run while it is being triggered.
        item->setParent(nullptr);
        item->deleteLater();
    }
    QList<QAction*> added;
    while (m_recipeItems.size() < count) {
        auto* item = new QAction(this);
        item->setObjectName(QStringLiteral("recipeItem%1").arg(m_recipeItems.size() + 1));
        connect(item, &QAction::triggered, this, [this, item] { choose(item); });
        m_recipeItems << item;
        added << item;
    }
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        const Recipe& recipe = m_shown[i];
        // Compared by place. From A, C to A, B, C the first item is kept, the second changes from
        // C to B, and a third is made for C. `before` must be what the items show now, or empty;
        // otherwise an item could keep a stale text.
        if (i < before.size() && before[i] == recipe)
            continue;
        const QString name = menuText(recipe.name);
        QAction* item = m_recipeItems[static_cast<qsizetype>(i)];
        // Indexes 0 to 8 get the keys 1 to 9; later names stand alone. A name may itself hold
        // "%1": passing both texts to one arg() call keeps it from being filled in.
        item->setText(i < 9 ? QStringLiteral("&%1 %2").arg(QString::number(i + 1), name) : name);
        item->setStatusTip(
            tr("Carica la ricetta: %1")
                .arg(recipeValuesText(recipe.quantity, recipe.percents, m_shownUnits)));
    }
    // New items stand for the last recipes, so putting them just above the lower separator keeps
    // the menu in the order of `m_shown`.
    insertActions(m_recipesEnd, added);
    // removeAction() takes the item out without deleting it: it remains the menu's child, ready to
    // be put back.
    if (m_shown.empty() != m_noRecipeItemShown) {
        if (m_shown.empty())
            insertAction(m_recipesEnd, m_noRecipeItem);
        else
            removeAction(m_noRecipeItem);
        m_noRecipeItemShown = m_shown.empty();
    }
    m_deleteItem->setEnabled(!m_shown.empty());
}

void RecipeMenu::choose(QAction* item) {
    // Looked up at the press, as an item may stand for another recipe after each opening. An item
    // already taken out of the list gives -1 and chooses nothing.
    const qsizetype index = m_recipeItems.indexOf(item);
    if (index < 0 || index >= static_cast<qsizetype>(m_shown.size()))
        return;
    // A copy: what the signal starts may open the menu again, which changes the list.
    const Recipe recipe = m_shown[static_cast<std::size_t>(index)];
    emit recipeChosen(recipe);
}

} // namespace velimora
