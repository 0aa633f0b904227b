// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavlook.h"

#include "tavlooktree_p.h"
#include "tavstandins.h"

#include <tavthemeengine_p.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <numeric>

namespace {

const QString CatalogueGroup = QStringLiteral("Style catalogue");
const QString RulesGroup = QStringLiteral("Application-wide rules");
const QString ScreenGroup = QStringLiteral("Per-screen stylesheets");
const QString SiblingGroup = QStringLiteral("Sibling stylesheets");
const QString StockGroup = QStringLiteral("Stock Qt widgets");

const QString Catalogue = QStringLiteral(":/qss/TavLogin/GeneratedStyle_Morvela.qss");
const QString OlderCatalogue = QStringLiteral(":/qss/TavLogin/GeneratedStyle.qss");

QString baseName(const QString &path)
{
    return QFileInfo(path).completeBaseName();
}

QString idOf(const QString &text)
{
    QString id;
    for (const QChar c : text) {
        if ((c.isLetterOrNumber() && c.unicode() < 0x80) || c == QLatin1Char('_')
            || c == QLatin1Char('.'))
            id += c;
        else if (!id.endsWith(QLatin1Char('-')))
            id += QLatin1Char('-');
    }
    while (id.endsWith(QLatin1Char('-')))
        id.chop(1);
    while (id.startsWith(QLatin1Char('-')))
        id.remove(0, 1);
    return id;
}

// Object names with the class that the sheet's selectors give them; where they give several,
// the first by name, so that the order of the rules does not choose.
QMap<QString, QString> objectClassesOf(const TavLookSheet &sheet)
{
    QMap<QString, QString> classes;
    for (const TavSheetRule &rule : sheet.rules) {
        for (const TavSelector &selector : rule.selectors) {
            for (const TavSelectorPart &part : selector.parts) {
                if (part.objectName.isEmpty() || part.className.isEmpty())
                    continue;
                const auto known = classes.constFind(part.objectName);
                if (known == classes.cend() || part.className < known.value())
                    classes.insert(part.objectName, part.className);
            }
        }
    }
    return classes;
}

// A template's placeholders ("%1px") as the client fills them.
QString filled(const QString &text, QStringList *notes = nullptr)
{
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    if (!text.contains(placeholder))
        return text;
    QString result = text;
    result.replace(placeholder, QStringLiteral("4"));
    if (notes)
        notes->append(
            QStringLiteral("a template: its placeholders (%1, %2, ...) are filled with 4, "
                           "as the client fills them with its own values"));
    return result;
}

class LookList
{
public:
    void add(TavLook look)
    {
        QString id = look.id;
        for (int n = 2; m_ids.contains(id); ++n)
            id = QStringLiteral("%1-%2").arg(look.id).arg(n);
        look.id = id;
        m_ids.insert(id);
        if (look.kind != TavLook::Stock) {
            const TavLookTree tree(look);
            look.images = tree.images();
            look.notes += tree.notes();
        }
        m_looks.append(look);
    }
    QVector<TavLook> looks() const { return m_looks; }

private:
    QVector<TavLook> m_looks;
    QSet<QString> m_ids;
};

// The style names that the sheet tests with @p switchName, in file order.
QStringList styleNamesOf(const TavLookSheet &sheet, const QString &switchName)
{
    QStringList names;
    for (const TavSheetRule &rule : sheet.rules) {
        for (const TavSelector &selector : rule.selectors) {
            for (const TavSelectorPart &part : selector.parts) {
                for (const auto &test : part.equals) {
                    if (test.first == switchName && !names.contains(test.second))
                        names.append(test.second);
                }
            }
        }
    }
    return names;
}

bool testsStyleName(const TavSelector &selector, const QString &name)
{
    for (const TavSelectorPart &part : selector.parts) {
        for (const auto &test : part.equals) {
            if (test.second == name
                && (test.first == QLatin1String("PropertyStyle_Morvela")
                    || test.first == QLatin1String("PropertyStyle")))
                return true;
        }
    }
    return false;
}

// The widget a selector's rules start from: a class of the client with all its variants, a Qt
// class with its object name, an object name, or the switches tested on any widget.
QString rootOf(const TavSelector &selector)
{
    const TavSelectorPart first = selector.parts.value(0);
    TavSelectorPart root;
    root.className = first.className;
    if (first.className.isEmpty() || tavIsQtClass(first.className))
        root.objectName = first.objectName;
    if (root.className.isEmpty() && root.objectName.isEmpty()) {
        // Words of a switch that any widget combines, such as the utility words of clsName.
        for (const auto &test : first.equals)
            root.equals.append(qMakePair(test.first, QString()));
        for (const auto &test : first.words) {
            if (test.first != QLatin1String("class") || first.words.size() == 1)
                root.words.append(qMakePair(test.first, QStringLiteral("\u2026")));
        }
        root.words.erase(std::unique(root.words.begin(), root.words.end()), root.words.end());
    }
    return root.text();
}

// A catalogue: one look per style name, then the rules that test none, by the widget they start
// from.
void addCatalogue(LookList *looks, const TavLookSheet &sheet, const QString &switchName,
                  const QString &group, const QString &idPrefix, const QString &screenSheet)
{
    const QMap<QString, QString> classes = objectClassesOf(sheet);
    const QStringList names = styleNamesOf(sheet, switchName);
    QMap<QString, TavLook> byRoot;
    QStringList roots;
    for (const QString &name : names) {
        TavLook look;
        look.kind = TavLook::StyleName;
        look.id = idPrefix + idOf(name);
        look.group = group;
        look.title = name;
        look.file = sheet.path;
        look.text = sheet.text;
        look.screenSheet = screenSheet;
        look.objectClasses = classes;
        for (const TavSheetRule &rule : sheet.rules) {
            for (const TavSelector &selector : rule.selectors) {
                if (!testsStyleName(selector, name))
                    continue;
                if (look.selectors.isEmpty())
                    look.section = rule.section;
                look.selectors.append(selector);
            }
        }
        looks->add(look);
    }
    for (const TavSheetRule &rule : sheet.rules) {
        for (const TavSelector &selector : rule.selectors) {
            if (std::any_of(names.cbegin(), names.cend(), [&selector](const QString &name) {
                    return testsStyleName(selector, name);
                }))
                continue;
            const QString root = rootOf(selector);
            if (!byRoot.contains(root)) {
                TavLook look;
                look.kind = TavLook::Rules;
                look.id = idPrefix + QStringLiteral("rules-") + idOf(root);
                look.group = group == CatalogueGroup ? RulesGroup : group;
                look.section = group == CatalogueGroup
                    ? QStringLiteral("%1 (%2)").arg(QFileInfo(sheet.path).fileName(), rule.section)
                    : rule.section;
                look.title = root;
                look.file = sheet.path;
                look.text = sheet.text;
                look.screenSheet = screenSheet;
                look.objectClasses = classes;
                byRoot.insert(root, look);
                roots.append(root);
            }
            byRoot[root].selectors.append(selector);
        }
    }
    for (const QString &root : qAsConst(roots))
        looks->add(byRoot.value(root));
}

// An application-wide sheet without style names: its rules by the widget they start from.
void addRules(LookList *looks, const TavLookSheet &sheet)
{
    const QMap<QString, QString> classes = objectClassesOf(sheet);
    QMap<QString, TavLook> byRoot;
    QStringList roots;
    for (const TavSheetRule &rule : sheet.rules) {
        for (const TavSelector &selector : rule.selectors) {
            const QString root = rootOf(selector);
            if (!byRoot.contains(root)) {
                TavLook look;
                look.kind = TavLook::Rules;
                look.id = idOf(baseName(sheet.path)) + QLatin1Char('-') + idOf(root);
                look.group = RulesGroup;
                look.section = rule.section.isEmpty()
                    ? QFileInfo(sheet.path).fileName()
                    : QStringLiteral("%1 (%2)").arg(QFileInfo(sheet.path).fileName(), rule.section);
                look.title = root;
                look.file = sheet.path;
                look.text = sheet.text;
                look.objectClasses = classes;
                byRoot.insert(root, look);
                roots.append(root);
            }
            byRoot[root].selectors.append(selector);
        }
    }
    for (const QString &root : qAsConst(roots))
        looks->add(byRoot.value(root));
}

// A screen's sheet: one look, its whole tree, without its pictures.
TavLook screenLookOf(const TavLookSheet &file)
{
    TavLook look;
    const TavLookSheet sheet = TavLookSheet::read(file.path, filled(file.text, &look.notes));
    look.kind = TavLook::Screen;
    look.id = idOf(baseName(sheet.path));
    look.title = QFileInfo(sheet.path).fileName();
    look.file = sheet.path;
    look.text = sheet.text;
    look.screenSheet = sheet.text;
    look.objectClasses = objectClassesOf(sheet);
    for (const TavSheetRule &rule : sheet.rules)
        look.selectors += rule.selectors;
    if (sheet.text.trimmed().isEmpty())
        look.notes.append(QStringLiteral("the file is empty: it styles nothing"));
    else if (!sheet.parsed)
        look.notes.append(QStringLiteral("Qt's parser stops in this file, and Qt then ignores "
                                         "all of it (tavqss-check tells where)"));
    return look;
}

void addScreen(LookList *looks, const TavLookSheet &file, const QString &group,
               const QString &section, const QString &id)
{
    TavLook look = screenLookOf(file);
    look.id = id;
    look.group = group;
    look.section = section;
    looks->add(look);
}

// The stock widgets that no style name targets, as every screen of the client gets them.
struct StockScene
{
    const char *id;
    const char *title;
    const char *what;
    std::function<void(QWidget *host)> build;
};

QTabBar *tabBar(int current)
{
    auto *bar = new QTabBar;
    for (int i = 1; i <= 8; ++i)
        bar->addTab(QStringLiteral("Tab %1").arg(i));
    bar->setUsesScrollButtons(true);
    bar->setFixedWidth(260);
    bar->setCurrentIndex(current);
    return bar;
}

QToolButton *toolButton(const QString &text)
{
    auto *button = new QToolButton;
    button->setText(text);
    return button;
}

const QVector<StockScene> &stockScenes()
{
    static const QVector<StockScene> scenes = {
        {"tab-bar", "Tab bar with scroll buttons",
         "eight tabs in 260 pixels: the first bar scrolled to the start, the second to the "
         "fourth tab",
         [](QWidget *host) {
             host->layout()->addWidget(tabBar(0));
             host->layout()->addWidget(tabBar(3));
         }},
        {"tool-buttons", "Tool buttons and a menu",
         "checkable (unchecked, checked), with a menu (menu button, instant pop-up), an arrow; "
         "a menu with a disabled item, a separator and a sub-menu",
         [](QWidget *host) {
             QToolButton *unchecked = toolButton(QStringLiteral("Unchecked"));
             unchecked->setCheckable(true);
             QToolButton *checked = toolButton(QStringLiteral("Checked"));
             checked->setCheckable(true);
             checked->setChecked(true);
             QToolButton *split = toolButton(QStringLiteral("Menu button"));
             split->setMenu(new QMenu(split));
             split->setPopupMode(QToolButton::MenuButtonPopup);
             QToolButton *instant = toolButton(QStringLiteral("Instant pop-up"));
             instant->setMenu(new QMenu(instant));
             instant->setPopupMode(QToolButton::InstantPopup);
             QToolButton *arrow = toolButton(QString());
             arrow->setArrowType(Qt::DownArrow);
             for (QWidget *button :
                  {static_cast<QWidget *>(unchecked), static_cast<QWidget *>(checked),
                   static_cast<QWidget *>(split), static_cast<QWidget *>(instant),
                   static_cast<QWidget *>(arrow)})
                 host->layout()->addWidget(button);
             auto *menu = new QMenu;
             menu->setWindowFlags(Qt::Widget);
             menu->addAction(QStringLiteral("Open"));
             menu->addAction(QStringLiteral("Disabled item"))->setEnabled(false);
             menu->addSeparator();
             menu->addMenu(QStringLiteral("More"))->addAction(QStringLiteral("Sub-item"));
             host->layout()->addWidget(menu);
         }},
        {"tree", "Tree view with branches", "an open and a closed item with children",
         [](QWidget *host) {
             auto *tree = new QTreeWidget;
             tree->setHeaderHidden(true);
             auto *open = new QTreeWidgetItem(tree, {QStringLiteral("Open item")});
             new QTreeWidgetItem(open, {QStringLiteral("Child")});
             new QTreeWidgetItem(open, {QStringLiteral("Second child")});
             auto *closed = new QTreeWidgetItem(tree, {QStringLiteral("Closed item")});
             new QTreeWidgetItem(closed, {QStringLiteral("Hidden child")});
             open->setExpanded(true);
             tree->setFixedSize(220, 110);
             host->layout()->addWidget(tree);
         }},
        {"scroll-bars", "Scroll bars",
         "a horizontal and a vertical bar, and a list that scrolls "
         "both ways",
         [](QWidget *host) {
             auto *horizontal = new QScrollBar(Qt::Horizontal);
             horizontal->setRange(0, 100);
             horizontal->setPageStep(20);
             horizontal->setValue(30);
             horizontal->setFixedWidth(200);
             auto *vertical = new QScrollBar(Qt::Vertical);
             vertical->setRange(0, 100);
             vertical->setPageStep(20);
             vertical->setValue(30);
             vertical->setFixedHeight(120);
             auto *list = new QListWidget;
             for (int i = 1; i <= 12; ++i)
                 list->addItem(QStringLiteral("Item %1 with a name longer than the list").arg(i));
             list->setFixedSize(180, 110);
             host->layout()->addWidget(horizontal);
             host->layout()->addWidget(vertical);
             host->layout()->addWidget(list);
         }},
        {"long-form", "Dialog with a long form",
         "labels, inputs, choices and buttons in a form taller than its dialog",
         [](QWidget *host) {
             auto *dialog = new QDialog;
             dialog->setWindowFlags(Qt::Widget);
             auto *layout = new QVBoxLayout(dialog);
             layout->addWidget(new QLabel(QStringLiteral("Account details")));
             auto *area = new QScrollArea;
             auto *form = new QWidget;
             auto *rows = new QFormLayout(form);
             rows->addRow(QStringLiteral("Name"), new QLineEdit(QStringLiteral("Ada Lovelace")));
             auto *placeholder = new QLineEdit;
             placeholder->setPlaceholderText(QStringLiteral("name@example.org"));
             rows->addRow(QStringLiteral("Mail"), placeholder);
             auto *combo = new QComboBox;
             combo->addItems({QStringLiteral("Teacher"), QStringLiteral("Student")});
             rows->addRow(QStringLiteral("Role"), combo);
             auto *spin = new QSpinBox;
             spin->setValue(30);
             rows->addRow(QStringLiteral("Seats"), spin);
             auto *date = new QDateEdit(QDate(2021, 3, 14));
             rows->addRow(QStringLiteral("Start"), date);
             rows->addRow(QString(), new QCheckBox(QStringLiteral("Record the lesson")));
             auto *radio = new QRadioButton(QStringLiteral("Open to all"));
             radio->setChecked(true);
             rows->addRow(QString(), radio);
             rows->addRow(QString(), new QRadioButton(QStringLiteral("Invited only")));
             auto *notes = new QPlainTextEdit(QStringLiteral("Notes for the class"));
             notes->setFixedHeight(60);
             rows->addRow(QStringLiteral("Notes"), notes);
             rows->addRow(QStringLiteral("Room"), new QLineEdit(QStringLiteral("A-101")));
             auto *disabled = new QLineEdit(QStringLiteral("Read from the school"));
             disabled->setEnabled(false);
             rows->addRow(QStringLiteral("School"), disabled);
             area->setWidget(form);
             area->setWidgetResizable(true);
             area->setFixedSize(300, 200);
             layout->addWidget(area);
             layout->addWidget(
                 new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
             host->layout()->addWidget(dialog);
         }},
    };
    return scenes;
}

const QStringList &stockStates()
{
    static const QStringList states = {
        QStringLiteral("without a stylesheet"),
        QStringLiteral("application-wide stylesheet"),
        QStringLiteral("restored by the screen"),
    };
    return states;
}

QImage renderStock(const TavLook &look, int image)
{
    const auto scene
        = std::find_if(stockScenes().cbegin(), stockScenes().cend(), [&look](const StockScene &s) {
              return look.id == QStringLiteral("stock-") + QLatin1String(s.id);
          });
    if (scene == stockScenes().cend())
        return QImage();
    const QString installed = qApp->styleSheet();
    if (image == 0)
        qApp->setStyleSheet(QString());
    QImage result;
    {
        QScopedPointer<QWidget> host(tavNewLookHost());
        if (image == 2)
            host->setStyleSheet(TavLooks::restoringSheet());
        scene->build(host.data());
        tavShowLookHost(host.data());
        result = tavDrawLookHost(host.data());
    }
    if (image == 0)
        qApp->setStyleSheet(installed);
    return result;
}

} // namespace

namespace TavLooks {

const QStringList &composedSheets()
{
    static const QStringList sheets = TavTheme::composedStyleSheetPaths();
    return sheets;
}

const QStringList &siblingSheets()
{
    static const QStringList sheets = {
        OlderCatalogue,
        QStringLiteral(":/qss/global_QScrollBar.qss"),
        QStringLiteral(":/qss/resourceplugins/CloudDiskPlugin/CloudDiskStaticWidget.qss"),
    };
    return sheets;
}

QStringList screenSheets()
{
    QStringList sheets;
    QDirIterator it(QStringLiteral(":/im/qss"), {QStringLiteral("*.qss")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        sheets.append(it.next());
    std::sort(sheets.begin(), sheets.end());
    return sheets;
}

QString restoringSheet()
{
    return QStringLiteral(
        "/* Checkable tool buttons and a tab bar's scroll buttons draw the style's own frame:\n"
        "   checked shows, and the arrows stand on a ground of their own. */\n"
        "QTabBar QToolButton, QToolButton[checkable=\"true\"] { border-style: native; }\n"
        "/* Horizontal scroll bars as thick as the vertical ones are wide. */\n"
        "QScrollBar:horizontal { height: 10px; margin: 0px 2px 0px 2px; }\n");
}

QVector<TavLook> all()
{
    QVector<TavTheme::ComposedSheet> sheets;
    {
        // What the theme says about itself, applyTheme() has already said.
        const TavTheme::MessageCapture quiet;
        TavTheme::Engine engine;
        engine.loadThemeConfig(TavTheme::builtInThemeConfigPath());
        sheets = engine.composeStyleSheets();
    }
    return all(sheets);
}

QVector<TavLook> all(const QVector<TavTheme::ComposedSheet> &sheets)
{
    // Each composed sheet as the installed stylesheet holds it, theme references replaced.
    QMap<QString, TavLookSheet> composed;
    QStringList paths;
    for (const TavTheme::ComposedSheet &sheet : sheets) {
        composed.insert(sheet.path, TavLookSheet::read(sheet.path, sheet.text));
        paths.append(sheet.path);
    }

    LookList looks;
    // The style catalogue's names first, each on a widget of its type.
    const TavLookSheet catalogue = composed.value(Catalogue);
    addCatalogue(&looks, catalogue, QStringLiteral("PropertyStyle_Morvela"), CatalogueGroup,
                 QStringLiteral("catalogue-"), QString());
    for (const QString &path : qAsConst(paths)) {
        if (path != Catalogue)
            addRules(&looks, composed.value(path));
    }
    // The catalogue's rules without a style name belong with the application-wide rules.
    QVector<TavLook> ordered;
    const QVector<TavLook> made = looks.looks();
    for (const TavLook &look : made) {
        if (look.group == CatalogueGroup)
            ordered.append(look);
    }
    for (const QString &path : qAsConst(paths)) {
        for (const TavLook &look : made) {
            if (look.group == RulesGroup && look.file == path)
                ordered.append(look);
        }
    }

    LookList rest;
    for (const QString &path : screenSheets()) {
        const QString relative = path.mid(QStringLiteral(":/im/qss/").size());
        const QString directory = relative.contains(QLatin1Char('/'))
            ? relative.left(relative.lastIndexOf(QLatin1Char('/')))
            : QStringLiteral("(top level)");
        addScreen(&rest, TavLookSheet::load(path), ScreenGroup, directory,
                  QStringLiteral("screen-") + idOf(relative.chopped(4)));
    }
    for (const QString &path : siblingSheets()) {
        const TavLookSheet sheet = TavLookSheet::load(path);
        if (path == OlderCatalogue) {
            addCatalogue(&rest, sheet, QStringLiteral("PropertyStyle"), SiblingGroup,
                         QStringLiteral("older-"), sheet.text);
        } else {
            addScreen(&rest, sheet, SiblingGroup, QFileInfo(path).fileName(),
                      QStringLiteral("sibling-") + idOf(baseName(path)));
        }
    }
    for (const StockScene &scene : stockScenes()) {
        TavLook look;
        look.kind = TavLook::Stock;
        look.id = QStringLiteral("stock-") + QLatin1String(scene.id);
        look.group = StockGroup;
        look.section = QStringLiteral("no style name");
        look.title = QLatin1String(scene.title);
        look.description = QLatin1String(scene.what);
        for (const QString &state : stockStates())
            look.images.append({state, {}});
        look.images[2].selectors = restoringSheet()
                                       .split(QLatin1Char('\n'))
                                       .filter(QRegularExpression(QStringLiteral("^\\w")));
        rest.add(look);
    }
    return ordered + rest.looks();
}

QVector<TavNamedPicture> pictures()
{
    // Where rules give one picture several sizes, the largest: no order of the rules decides.
    QVector<TavNamedPicture> result;
    QHash<QString, int> seen;
    QStringList sheets = composedSheets() + siblingSheets() + screenSheets();
    for (const QString &path : qAsConst(sheets)) {
        const TavLookSheet sheet = TavLookSheet::read(path, filled(TavLookSheet::load(path).text));
        for (const TavNamedPicture &picture : sheet.pictures()) {
            if (picture.path.isEmpty())
                continue;
            const auto known = seen.constFind(picture.path);
            if (known == seen.cend()) {
                seen.insert(picture.path, result.size());
                result.append(picture);
                continue;
            }
            TavNamedPicture &kept = result[known.value()];
            const auto area = [](const QSize &size) {
                return size.isValid() ? qint64(size.width()) * size.height() : qint64(-1);
            };
            if (area(picture.size) > area(kept.size))
                kept.size = picture.size;
        }
    }
    return result;
}

QVector<TavStandInPicture> standInPictures(const QVector<TavLook> &looks)
{
    QVector<TavStandInPicture> result;
    QHash<QString, int> index;
    for (const TavNamedPicture &picture : pictures()) {
        index.insert(tavResourcePath(picture.path), result.size());
        result.append({tavResourcePath(picture.path), picture.size, 0});
    }
    const auto needsKey = [&result](int i) {
        return TavStandIns::nameOnBox(result.at(i).path, result.at(i).size).isEmpty();
    };
    // The pictures too small for their names that each look names together.
    QVector<QSet<int>> together(result.size());
    for (const TavLook &look : looks) {
        QSet<int> named;
        for (const TavSelector &selector : look.selectors) {
            for (const TavNamedPicture &picture : tavPicturesOf(selector.declarations)) {
                const int i = index.value(tavResourcePath(picture.path), -1);
                if (i >= 0 && needsKey(i))
                    named.insert(i);
            }
        }
        for (int i : qAsConst(named))
            together[i] += named;
    }
    // The smallest key that no picture named with it has, in the order of the paths: the keys do
    // not depend on the order of the rules.
    QVector<int> order(result.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&result](int a, int b) { return result.at(a).path < result.at(b).path; });
    for (int i : qAsConst(order)) {
        if (!needsKey(i) || together.at(i).isEmpty())
            continue;
        QSet<int> used;
        for (int other : together.at(i))
            used.insert(result.at(other).key);
        int key = 1;
        while (used.contains(key))
            ++key;
        result[i].key = key;
    }
    return result;
}

TavLook screenLook(const QString &path, const QString &text)
{
    LookList list;
    list.add(screenLookOf(TavLookSheet::read(path, text)));
    return list.looks().constFirst();
}

namespace {

// Where line @p line (from 1) of @p text starts, or -1.
int lineStart(const QString &text, int line)
{
    int start = 0;
    for (int n = 1; n < line && start >= 0; ++n) {
        start = text.indexOf(QLatin1Char('\n'), start);
        if (start >= 0)
            ++start;
    }
    return start;
}

} // namespace

QString withoutSelector(const QString &text, const TavSelector &selector)
{
    int start = lineStart(text, selector.line);
    const int brace = start < 0 ? -1 : text.indexOf(QLatin1Char('{'), start);
    if (brace < 0)
        return text;
    // The rule's selectors: from the start of its line, or the end of a rule before it there.
    const int before = text.lastIndexOf(QLatin1Char('}'), brace);
    if (before >= start)
        start = before + 1;
    const TavLookSheet rule
        = TavLookSheet::read(QString(), text.mid(start, brace - start) + QStringLiteral("{}"));
    QStringList kept;
    bool found = false;
    for (const TavSheetRule &read : rule.rules) {
        for (const TavSelector &other : read.selectors) {
            if (!found && other.text == selector.text)
                found = true;
            else
                kept.append(other.text);
        }
    }
    if (!found)
        return text;
    // What goes keeps its line breaks, so that the lines of the rules after it stay theirs.
    const auto breaks = [&text](int from, int to) {
        return QString(int(QStringView(text).mid(from, to - from).count(QLatin1Char('\n'))),
                       QLatin1Char('\n'));
    };
    if (!kept.isEmpty())
        return text.left(start) + kept.join(QStringLiteral(", ")) + breaks(start, brace)
            + QLatin1Char(' ') + text.mid(brace);
    const int end = text.indexOf(QLatin1Char('}'), brace);
    const int stop = end < 0 ? int(text.size()) : end + 1;
    return text.left(start) + breaks(start, stop) + text.mid(stop);
}

namespace {

QStringList writtenDeclarations(const TavLook &look, const TavSelector &selector)
{
    QStringList texts;
    for (const TavWrittenDeclaration &declaration : tavDeclarationsAt(look.text, selector.line))
        texts.append(declaration.text);
    return texts;
}

QString propertyOf(const QString &declaration)
{
    return declaration.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
}

QStringList propertiesOf(const QStringList &declarations)
{
    QStringList properties;
    for (const QString &declaration : declarations) {
        const QString property = propertyOf(declaration);
        if (!properties.contains(property))
            properties.append(property);
    }
    return properties;
}

QString where(const TavLook &look, const TavSelector &selector)
{
    return QStringLiteral("%1:%2").arg(QFileInfo(look.file).fileName()).arg(selector.line);
}

// A declaration with a value that draws otherwise wherever the property shows: a colour for a
// colour, a border for a border, another picture, another length. Empty where none is known.
QString mutated(const QString &declaration)
{
    const QString property = propertyOf(declaration);
    const QString value = declaration.section(QLatin1Char(':'), 1).trimmed().toLower();
    const QString colour = value.contains(QLatin1String("ff00ff")) ? QStringLiteral("#00FF00")
                                                                     : QStringLiteral("#FF00FF");
    const auto is = [&property](std::initializer_list<const char *> names) {
        return std::any_of(names.begin(), names.end(),
                           [&property](const char *name) { return property == QLatin1String(name); });
    };
    QString to;
    if (property.endsWith(QLatin1String("color")) || is({"background", "selection-background-color"}))
        to = colour;
    else if (is({"border", "border-top", "border-right", "border-bottom", "border-left", "outline"}))
        to = QStringLiteral("3px solid ") + colour;
    else if (property.endsWith(QLatin1String("radius")))
        to = value.startsWith(QLatin1Char('0')) ? QStringLiteral("9px") : QStringLiteral("0px");
    else if (property.startsWith(QLatin1String("border")) && property.endsWith(QLatin1String("width")))
        to = QStringLiteral("3px");
    else if (property.startsWith(QLatin1String("border")) && property.endsWith(QLatin1String("style")))
        to = value == QLatin1String("dashed") ? QStringLiteral("dotted") : QStringLiteral("dashed");
    else if (is({"image", "border-image", "background-image"}))
        to = QStringLiteral("url(%1)%2")
                 .arg(TavStandIns::probePath(),
                      property == QLatin1String("border-image") ? QStringLiteral(" 2 2 2 2")
                                                                : QString());
    else if (is({"width", "height", "min-width", "min-height", "max-width", "max-height",
                 "margin", "margin-top", "margin-right", "margin-bottom", "margin-left", "padding",
                 "padding-top", "padding-right", "padding-bottom", "padding-left", "left", "right",
                 "top", "bottom", "spacing"}))
        to = value.startsWith(QLatin1String("9px")) ? QStringLiteral("17px") : QStringLiteral("9px");
    else if (property == QLatin1String("font-size"))
        to = value.startsWith(QLatin1String("22")) ? QStringLiteral("9px") : QStringLiteral("22px");
    else if (property == QLatin1String("font-weight"))
        to = value == QLatin1String("900") || value == QLatin1String("bold") ? QStringLiteral("300")
                                                                             : QStringLiteral("900");
    else if (property == QLatin1String("font"))
        to = QStringLiteral("italic 900 22px \"Noto Sans\"");
    else if (is({"text-align", "alignment", "subcontrol-position"}))
        to = value.contains(QLatin1String("right")) ? QStringLiteral("left") : QStringLiteral("right");
    return to.isEmpty() ? QString() : property + QStringLiteral(": ") + to;
}

// @p text with the rule of @p selector given @p declarations instead, in the same place: the
// selector leaves its rule and a rule of its own follows that one, on the same line.
QString withRuleOf(const QString &text, const TavSelector &selector, const QStringList &declarations)
{
    const int start = lineStart(text, selector.line);
    const int brace = start < 0 ? -1 : text.indexOf(QLatin1Char('{'), start);
    const int end = brace < 0 ? -1 : text.indexOf(QLatin1Char('}'), brace);
    if (end < 0)
        return text;
    const QString rule = QStringLiteral(" %1 { %2; }").arg(selector.text, declarations.join(QStringLiteral("; ")));
    return withoutSelector(text.left(end + 1) + rule + text.mid(end + 1), selector);
}

// Another selector that styles the same widget and part in a picture and sets a property that
// the rule sets: of the same rule, of the look's sheet, or the same selector in another
// application-wide sheet.
struct Rival
{
    const TavLook *owner;
    TavSelector selector;
    /// It sets each of the rule's properties to the same value.
    bool same = false;
    bool sameRule = false;
};

// Declarations compared as Qt reads them: blanks and quotes aside.
QString normalised(const QString &declaration)
{
    QString text = declaration.toLower();
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('"'));
    text.remove(QLatin1Char('\''));
    return text;
}

QVector<Rival> rivalsOf(const TavLook &look, const TavLookTree &tree, int image, int index,
                        const QStringList &declarations, const QVector<TavLook> &looks)
{
    const QStringList properties = propertiesOf(declarations);
    const TavSelector &selector = look.selectors.at(index);
    const QString part = selector.parts.isEmpty() ? QString() : selector.parts.constLast().subControl;
    QVector<Rival> rivals;
    const auto consider = [&](const TavLook &owner, const TavSelector &other) {
        const QStringList theirs = writtenDeclarations(owner, other);
        const QStringList shared = propertiesOf(theirs);
        if (std::none_of(properties.cbegin(), properties.cend(),
                         [&shared](const QString &p) { return shared.contains(p); }))
            return;
        QStringList normalisedTheirs;
        for (const QString &declaration : theirs)
            normalisedTheirs.append(normalised(declaration));
        Rival rival {&owner, other, true, &owner == &look && other.line == selector.line};
        for (const QString &declaration : declarations)
            rival.same &= normalisedTheirs.contains(normalised(declaration));
        rivals.append(rival);
    };
    const int node = tree.styledNode(index);
    for (int i = 0; i < look.selectors.size(); ++i) {
        const TavSelector &other = look.selectors.at(i);
        if (i != index && node >= 0 && tree.styledNode(i) == node && tree.matchesIn(i, image)
            && other.text != selector.text
            && (other.parts.isEmpty() ? QString() : other.parts.constLast().subControl) == part)
            consider(look, other);
    }
    for (const TavLook &other : looks) {
        if (other.kind == TavLook::Screen || other.kind == TavLook::Stock
            || !other.screenSheet.isEmpty() || other.file == look.file)
            continue;
        for (const TavSelector &candidate : other.selectors) {
            if (candidate.text == selector.text)
                consider(other, candidate);
        }
    }
    // Those of the same rule first, then those that set the same values.
    std::stable_sort(rivals.begin(), rivals.end(), [](const Rival &a, const Rival &b) {
        return std::make_pair(!a.sameRule, !a.same) < std::make_pair(!b.sameRule, !b.same);
    });
    return rivals;
}

QString describe(const Rival &rival)
{
    return QStringLiteral("%1 (%2%3)")
        .arg(rival.selector.text, where(*rival.owner, rival.selector),
             rival.sameRule ? QStringLiteral(", the same rule") : QString());
}

// Sheet texts changed for a picture: the look's own, or an application-wide one, by the look it
// belongs to.
using Edits = QVector<QPair<const TavLook *, QString>>;

// Why the rule of @p index changes no pixel of picture @p image, as Qt's engine shows: drawn with
// its values changed, with another rule that styles the same widget taken out, and with a
// conspicuous ground added. @p redraw draws the picture from changed sheets.
QString idleReason(const TavLook &look, const TavLookTree &tree, int image, int index,
                   const QImage &drawn, const std::function<QImage(const Edits &)> &redraw,
                   const QVector<TavLook> &looks)
{
    const TavSelector &selector = look.selectors.at(index);
    const TavSelectorPart last = selector.parts.value(selector.parts.size() - 1);
    const QStringList declarations = writtenDeclarations(look, selector);
    const QStringList properties = propertiesOf(declarations);
    const QString own = look.screenSheet.isEmpty() ? look.text : look.screenSheet;
    if (last.subControl == QLatin1String("item") && last.className == QLatin1String("QComboBox")
        && std::any_of(look.selectors.cbegin(), look.selectors.cend(), [](const TavSelector &s) {
               return s.parts.size() > 1 && s.parts.constLast().subControl == QLatin1String("item")
                   && s.parts.constLast().className.contains(QLatin1String("View"));
           }))
        return QStringLiteral(
            "QComboBox::item styles the items only while the combo box draws them with its own "
            "delegate; the sheet's \"QComboBox QAbstractItemView::item\" rules need a "
            "QStyledItemDelegate on the combo box, which the sample sets as the client must, and "
            "then the list's rules draw the items instead");
    if (!properties.isEmpty()
        && std::all_of(properties.cbegin(), properties.cend(), [](const QString &p) {
               return p.startsWith(QLatin1String("qproperty-"));
           }))
        return QStringLiteral("it sets only properties of the client's own class (%1); the Qt "
                              "widget that stands in for it has none")
            .arg(properties.join(QStringLiteral(", ")));

    QStringList changed;
    for (const QString &declaration : declarations) {
        const QString other = mutated(declaration);
        changed.append(other.isEmpty() ? declaration : other);
    }
    const QString withChanged = withRuleOf(own, selector, changed);
    const QVector<Rival> rivals = rivalsOf(look, tree, image, index, declarations, looks);
    if (changed != declarations && redraw({{&look, withChanged}}) != drawn) {
        // What it sets shows: the picture has those values without it.
        for (const Rival &rival : rivals) {
            if (rival.same)
                return QStringLiteral("%1, which styles the same widget here, sets the same")
                    .arg(describe(rival));
        }
        return QStringLiteral("what it sets (%1) is what the widget shows without it: Qt's own "
                              "value, or the ground behind")
            .arg(declarations.join(QStringLiteral("; ")));
    }
    // A rival whose values Qt draws instead: without it, the changed values show.
    for (int i = 0; i < qMin(int(rivals.size()), 4); ++i) {
        const Rival &rival = rivals.at(i);
        const auto without = [&](const QString &sheet) {
            if (rival.owner == &look)
                return Edits {{&look, withoutSelector(sheet, rival.selector)}};
            return Edits {{&look, sheet},
                          {rival.owner, withoutSelector(rival.owner->text, rival.selector)}};
        };
        if (changed != declarations && redraw(without(withChanged)) != redraw(without(own)))
            return QStringLiteral("%1, which styles the same widget here, sets %2, and Qt draws "
                                  "its values")
                .arg(describe(rival),
                     rival.same ? QStringLiteral("the same") : QStringLiteral("it too"));
    }
    // A part that Qt makes inside a container and styles while the container is being made.
    for (int i = 0; i + 1 < selector.parts.size(); ++i) {
        const TavSelectorPart &ancestor = selector.parts.at(i);
        const bool clientClass = !ancestor.className.isEmpty() && !tavIsQtClass(ancestor.className);
        if ((!ancestor.equals.isEmpty() || clientClass)
            && (last.className == QLatin1String("QScrollBar")
                || last.className == QLatin1String("QAbstractItemView")))
            return QStringLiteral(
                "the widget Qt makes inside %1 (a scroll bar, a list) takes its style while %1 is "
                "made, before it is of the client's class and before the client sets the "
                "properties the selector tests, and Qt does not style it again when they change: "
                "the rule draws only when %1 is made without a parent and then given its parent "
                "and properties, or a stylesheet set afterwards styles it again (code generated "
                "from .ui files makes it with its parent)")
                .arg(ancestor.text());
    }
    const QStringList conspicuous
        = declarations + QStringList {QStringLiteral("background: #FF00FF"),
                                      QStringLiteral("border: 3px solid #00FF00")};
    if (redraw({{&look, withRuleOf(own, selector, conspicuous)}}) != drawn)
        return QStringLiteral("the selector reaches the widget, which draws none of what the rule "
                              "sets (%1) there")
            .arg(properties.join(QStringLiteral(", ")));
    return QStringLiteral("nothing it reaches shows in this picture: Qt does not draw the "
                          "widget, state or part it names here, or draws it under other widgets");
}

} // namespace

QMap<QString, QString> idleRules(const TavLook &look, int image, const QImage &drawn,
                                 const QVector<TavLook> &looks)
{
    QMap<QString, QString> idle;
    if (look.kind == TavLook::Stock || image < 0 || image >= look.images.size())
        return idle;
    const bool onScreen = !look.screenSheet.isEmpty();
    const QString installed = qApp->styleSheet();
    if (!onScreen && !installed.contains(look.text))
        return idle;
    const TavLookTree tree(look);
    const auto redraw = [&](const Edits &edits) {
        QString screen = look.screenSheet;
        // The application-wide sheets changed, the later first.
        QVector<QPair<int, const Edits::value_type *>> spliced;
        for (const auto &edit : edits) {
            if (edit.first == &look && onScreen)
                screen = edit.second;
            else if (installed.contains(edit.first->text))
                spliced.append({int(installed.indexOf(edit.first->text)), &edit});
        }
        std::sort(spliced.begin(), spliced.end(),
                  [](const auto &a, const auto &b) { return a.first > b.first; });
        QString sheet = installed;
        for (const auto &at : qAsConst(spliced))
            sheet = sheet.left(at.first) + at.second->second
                + sheet.mid(at.first + at.second->first->text.size());
        if (!spliced.isEmpty())
            qApp->setStyleSheet(sheet);
        const QImage redrawn = tree.render(image, screen);
        if (!spliced.isEmpty())
            qApp->setStyleSheet(installed);
        return redrawn;
    };
    const QString own = onScreen ? look.screenSheet : look.text;
    for (const QString &text : look.images.at(image).selectors) {
        const auto selector
            = std::find_if(look.selectors.cbegin(), look.selectors.cend(),
                           [&text](const TavSelector &s) { return s.text == text; });
        if (selector == look.selectors.cend())
            continue;
        QString sheet = own;
        for (auto it = selector; it != look.selectors.cend(); ++it) {
            if (it->text == text)
                sheet = withoutSelector(sheet, *it);
        }
        if (redraw({{&look, sheet}}) == drawn)
            idle.insert(text, idleReason(look, tree, image, int(selector - look.selectors.cbegin()),
                                         drawn, redraw, looks));
    }
    return idle;
}

QImage render(const TavLook &look, int image, QStringList *faults)
{
    if (look.kind == TavLook::Stock)
        return renderStock(look, image);
    const TavLookTree tree(look);
    return tree.render(image, look.screenSheet, faults);
}

} // namespace TavLooks

namespace TavLooks {

void prepareProcess()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(name);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 always scales, by the factor the environment above no longer sets: 1 here.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
#endif
}

QStringList prepareApplication()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setCursorFlashTime(0);
    // Dates and numbers as on every machine, whatever the user's locale (Windows has no "C").
    QLocale::setDefault(QLocale::c());
    QStringList families;
    for (const char *path : {":/font/NotoSans-Regular.ttf", ":/font/NotoSans-Medium.ttf",
                             ":/font/NotoSans-SemiBold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QLatin1String(path));
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (!families.contains(family))
                families.append(family);
        }
    }
    if (!families.isEmpty()) {
        QFont font(QStringLiteral("Noto Sans"));
        font.setPixelSize(12);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        QApplication::setFont(font);
    }
    return families;
}

} // namespace TavLooks
