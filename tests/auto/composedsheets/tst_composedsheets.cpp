// SPDX-License-Identifier: LGPL-2.1-or-later
// The four stylesheets that make up the application-wide stylesheet, read through their resource
// paths and checked with Qt's own style-sheet parser, then installed on the application and
// observed on real widgets.

#include "colourprobe.h"
#include "sheetfile.h"
#include "tavskin.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <QVector>

Q_DECLARE_METATYPE(QMargins)

// Client classes that the stylesheets select by class name.

class ClassroomModeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ClassroomModeWidget(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_StyledBackground);
    }
};

class ClassroomModeWidgetNew : public QWidget
{
    Q_OBJECT
public:
    explicit ClassroomModeWidgetNew(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_StyledBackground);
    }
};

class SharingWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class SharingToolWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(
        QRect titleBarContentsMargins READ titleBarContentsMargins WRITE setTitleBarContentsMargins)
public:
    using QWidget::QWidget;
    QRect titleBarContentsMargins() const { return m_margins; }
    void setTitleBarContentsMargins(const QRect &margins) { m_margins = margins; }

private:
    QRect m_margins;
};

class LevelIndicator : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class TavGestureGuideWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace {

const QString GlobalPath = QStringLiteral(":/qss/global.qss");
const QString CataloguePath = QStringLiteral(":/qss/TavLogin/GeneratedStyle_Morvela.qss");
const QString PluginsPath = QStringLiteral(":/qss/resourceplugins/resourceplugins.qss");
const QString MessagingPath = QStringLiteral(":/qss/global_im.qss");
// In composition order.
const QStringList ComposedPaths = {GlobalPath, CataloguePath, PluginsPath, MessagingPath};

// The style names that the selectors test, by the class that each selector part names.
QMap<QString, QSet<QString>> styleNamesByType(const ParsedSheet &sheet)
{
    QMap<QString, QSet<QString>> names;
    for (const QCss::StyleRule &rule : sheet.styleRules) {
        for (const QCss::Selector &selector : rule.selectors) {
            for (const QCss::BasicSelector &basic : selector.basicSelectors) {
                for (const QCss::AttributeSelector &attribute : basic.attributeSelectors) {
                    if (attribute.name == QLatin1String("PropertyStyle_Morvela"))
                        names[basic.elementName].insert(attribute.value);
                }
            }
        }
    }
    return names;
}

QString sectionBanner(const QString &title)
{
    return QLatin1String("/*") + QString(38, QLatin1Char('-')) + QLatin1Char(' ') + title
        + QLatin1Char(' ') + QString(45, QLatin1Char('-')) + QLatin1String("*/");
}

// A window that paints one opaque colour, so translucent grounds of its children can be read.
class Host : public QWidget
{
public:
    explicit Host(const QColor &colour)
        : m_colour(colour)
    {
        resize(320, 200);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

bool showHost(QWidget *host)
{
    host->show();
    return QTest::qWaitForWindowExposed(host);
}

// The pixels of a child as drawn inside its window.
QImage rendered(QWidget *host, QWidget *child)
{
    return host->grab(QRect(child->mapTo(host, QPoint(0, 0)), child->size())).toImage();
}

} // namespace

#define COMPARE_COLOUR(what, actual, expected)                                                     \
    QVERIFY2(near((actual), (expected)),                                                           \
             (QByteArray(what) + ": " + mismatch((actual), (expected))).constData())

class tst_ComposedSheets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void sheets_data();
    void sheets();
    void composition();
    void catalogue();

    void toolButtonBorder_data();
    void toolButtonBorder();
    void scrollBars();
    void gestureGuide();
    void titleBar();
    void classroomCards_data();
    void classroomCards();

    void sharingParts_data();
    void sharingParts();
    void pluginGeometry();

    void messagingButtons_data();
    void messagingButtons();
    void messagingInputs_data();
    void messagingInputs();

private:
    QMap<QString, QString> m_texts;
    QString m_installed;
};

void tst_ComposedSheets::initTestCase()
{
    for (const QString &path : ComposedPaths)
        m_texts.insert(path, decodeSheet(readBytes(path)));
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    m_installed = qApp->styleSheet();
    QVERIFY(!m_installed.isEmpty());
}

void tst_ComposedSheets::cleanupTestCase()
{
    qApp->setStyleSheet(QString());
}

void tst_ComposedSheets::sheets_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("sha256");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("selectors");
    QTest::addColumn<int>("declarations");

    QTest::newRow("base") << GlobalPath << 4511 << 204
                          << QByteArray(
                                 "cf126129882bcf3c8d114f70efff159654da27bbe900a80105c6b678a9fe22e3")
                          << false << 40 << 43 << 79;
    QTest::newRow("catalogue")
        << CataloguePath << 110839 << 3715
        << QByteArray("0ad924bc08c01004211f196ee75251e8afca64147c21326dc93f8faf2924b407") << true
        << 681 << 811 << 1497;
    QTest::newRow("plug-ins")
        << PluginsPath << 4301 << 186
        << QByteArray("d37d1eb5d183975fc2b17b8e8962936c8138f3d30adc18a76248d47f48ccb72f") << false
        << 31 << 47 << 67;
    QTest::newRow("messaging")
        << MessagingPath << 7729 << 310
        << QByteArray("caded483012edc939a5aa1c9fcc5469b672bbba7cc99bed32539d305fa7adfb3") << true
        << 40 << 69 << 92;
}

// Each file's bytes, and its text as it stands in the installed stylesheet.
void tst_ComposedSheets::sheets()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    QFETCH(int, lines);
    QFETCH(QByteArray, sha256);
    QFETCH(bool, bom);
    QFETCH(int, rules);
    QFETCH(int, selectors);
    QFETCH(int, declarations);

    const QByteArray bytes = readBytes(path);
    QCOMPARE(bytes.size(), size);
    QCOMPARE(bytes.count("\r\n"), lines);
    // The tests of this file and of the screens check many rules, but not every value: any other
    // change must be reviewed rule by rule against what the client's screens expect.
    QVERIFY2(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == sha256,
             qPrintable(path
                        + QStringLiteral(" is not the reviewed file: check each changed rule "
                                         "against the client's screens and the stylesheet checker "
                                         "(tavqss-check --all), then record the new SHA-256 "
                                         "here")));
    QCOMPARE(bytes.startsWith(byteOrderMark()), bom);
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    QVERIFY(bytes.endsWith("\r\n"));

    int offset = 0;
    for (int i = 0; i < ComposedPaths.indexOf(path); ++i)
        offset += m_texts.value(ComposedPaths.at(i)).size();
    const QString installed = path == MessagingPath
        ? m_installed.mid(offset)
        : m_installed.mid(offset, m_texts.value(path).size());
    if (path != MessagingPath)
        QCOMPARE(installed, m_texts.value(path));

    // The messaging sheet parses only once its theme references are replaced.
    const ParsedSheet applied = parseSheet(installed);
    QVERIFY(applied.parsed);
    QCOMPARE(applied.rules, rules);
    QCOMPARE(applied.selectors, selectors);
    QCOMPARE(applied.declarations, declarations);
}

void tst_ComposedSheets::composition()
{
    QString unchanged;
    for (const QString &path : {GlobalPath, CataloguePath, PluginsPath})
        unchanged += m_texts.value(path);
    QVERIFY(m_installed.startsWith(unchanged));
    QVERIFY(!m_installed.contains(QChar(0xFEFF)));

    // Every theme reference of the messaging sheet names a variable of the built-in theme, the two
    // in a comment included.
    const QString messaging = m_installed.mid(unchanged.size());
    QVERIFY(m_texts.value(MessagingPath).contains(QLatin1String("@{IM_")));
    QVERIFY(!messaging.contains(QLatin1Char('@')));
    QVERIFY(messaging.contains(QLatin1String("background-color: #009265;")));
    QCOMPARE(messaging.count(QLatin1String("border-radius: 6px;")), 4);
    QVERIFY(messaging.contains(QLatin1String("/*padding-left: 10px;")));
    QVERIFY(messaging.contains(QLatin1String("padding-right: 10px;*/")));

    const ParsedSheet whole = parseSheet(m_installed);
    QVERIFY(whole.parsed);
    // Every file ends with a line break and closes its comments: joining them merges no rules.
    int rules = parseSheet(messaging).rules;
    for (const QString &path : {GlobalPath, CataloguePath, PluginsPath})
        rules += parseSheet(m_texts.value(path)).rules;
    QCOMPARE(whole.rules, rules);
}

void tst_ComposedSheets::catalogue()
{
    QVERIFY2(QFile::exists(CataloguePath), "the style catalogue is not carried");
    const QString text = m_texts.value(CataloguePath);

    const QString begin = sectionBanner(QStringLiteral("QWidget Begin"));
    const QString end = sectionBanner(QStringLiteral("QWidget End"));
    const int from = text.indexOf(begin);
    QVERIFY2(from >= 0, "no \"QWidget Begin\" banner");
    const int to = text.indexOf(end, from);
    QVERIFY2(to > from, "no \"QWidget End\" banner after \"QWidget Begin\"");

    const ParsedSheet section = parseSheet(text.mid(from + begin.size(), to - from - begin.size()));
    QVERIFY(section.parsed);
    QCOMPARE(section.rules, 71);
    const QMap<QString, QSet<QString>> namesByType = styleNamesByType(section);
    int names = 0;
    for (const QSet<QString> &set : std::as_const(namesByType))
        names += set.size();
    QCOMPARE(names, 78);
    const QMap<QString, int> expected = {{QStringLiteral("QWidget"), 62},
                                         {QStringLiteral("QDialog"), 8},
                                         {QStringLiteral("QMainWindow"), 3},
                                         {QStringLiteral("QLabel"), 4},
                                         {QStringLiteral("QGraphicsView"), 1}};
    QCOMPARE(namesByType.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(namesByType.value(it.key()).size() == it.value(), qPrintable(it.key()));

    const ParsedSheet whole = parseSheet(text);
    QVERIFY(whole.parsed);
    QSet<QString> styleNames;
    for (const QSet<QString> &names : styleNamesByType(whole))
        styleNames.unite(names);
    QCOMPARE(styleNames.size(), 250);
}

void tst_ComposedSheets::toolButtonBorder_data()
{
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QColor>("edge");
    QTest::addColumn<QColor>("centre");

    QTest::newRow("no other rule") << QString() << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("catalogue look with a border") << QStringLiteral("QToolButton_CSelectButton")
                                                  << QColor(0xE8, 0xE8, 0xE8) << QColor(Qt::white);
}

void tst_ComposedSheets::toolButtonBorder()
{
    QFETCH(QString, styleName);
    QFETCH(QColor, edge);
    QFETCH(QColor, centre);
    QVERIFY2(styleName.isEmpty() || m_texts.value(CataloguePath).contains(styleName),
             qPrintable(styleName));

    Host host(Qt::black);
    auto *button = new QToolButton(&host);
    if (!styleName.isEmpty())
        button->setProperty("PropertyStyle_Morvela", styleName);
    button->setGeometry(10, 10, 60, 30);
    QVERIFY(showHost(&host));

    const QImage image = rendered(&host, button);
    COMPARE_COLOUR("top edge", image.pixelColor(30, 0), edge);
    COMPARE_COLOUR("left edge", image.pixelColor(0, 15), edge);
    COMPARE_COLOUR("centre", image.pixelColor(30, 15), centre);
}

void tst_ComposedSheets::scrollBars()
{
    Host host(Qt::black);
    auto *vertical = new QScrollBar(Qt::Vertical, &host);
    vertical->setRange(0, 100000);
    vertical->setPageStep(1);
    auto *horizontal = new QScrollBar(Qt::Horizontal, &host);
    horizontal->setRange(0, 100000);
    horizontal->setPageStep(1);
    QVERIFY(showHost(&host));

    QCOMPARE(vertical->sizeHint().width(), 10);
    QCOMPARE(horizontal->sizeHint().height(), 4);
    vertical->setGeometry(10, 10, 10, 180);
    horizontal->setGeometry(40, 10, 200, 4);

    const auto subControl = [](QScrollBar *bar, QStyle::SubControl control) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        if (bar->orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
    };
    // A 6-pixel handle between 2-pixel margins, as long as its minimum; no arrow buttons.
    const QRect handle = subControl(vertical, QStyle::SC_ScrollBarSlider);
    QCOMPARE(handle.width(), 6);
    QCOMPARE(handle.height(), 40);
    QCOMPARE(subControl(vertical, QStyle::SC_ScrollBarAddLine).height(), 0);
    QCOMPARE(subControl(vertical, QStyle::SC_ScrollBarSubLine).height(), 0);
    QCOMPARE(subControl(horizontal, QStyle::SC_ScrollBarSlider).width(), 20);
    QCOMPARE(subControl(horizontal, QStyle::SC_ScrollBarAddLine).width(), 0);

    // Light grey handle on a transparent track.
    const QImage image = rendered(&host, vertical);
    COMPARE_COLOUR("handle", image.pixelColor(handle.center()), QColor(0xE5, 0xE5, 0xE5));
    COMPARE_COLOUR("margin", image.pixelColor(0, handle.center().y()), QColor(Qt::black));
    COMPARE_COLOUR("track", image.pixelColor(5, handle.bottom() + 20), QColor(Qt::black));
}

void tst_ComposedSheets::gestureGuide()
{
    Host host(Qt::black);
    auto *guide = new TavGestureGuideWidget(&host);
    guide->setGeometry(0, 0, 300, 100);
    auto *label = new QLabel(guide);
    auto *checkBox = new QCheckBox(guide);
    auto *outside = new QCheckBox(&host);
    QVERIFY(showHost(&host));

    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(checkBox->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(checkBox->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, checkBox), 6);
    QVERIFY(outside->palette().color(QPalette::WindowText) != QColor(Qt::white));
}

// The title bar's rules select object names only, whatever the classes.
void tst_ComposedSheets::titleBar()
{
    Host host(Qt::black);
    auto *bar = new QWidget(&host);
    bar->setObjectName(QStringLiteral("widgetTitleBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setGeometry(0, 0, 300, 40);
    auto *title = new QLabel(bar);
    title->setObjectName(QStringLiteral("labelTitle"));
    auto *line = new QLabel(bar);
    line->setObjectName(QStringLiteral("labelLine"));
    line->setGeometry(0, 30, 300, 1);
    auto *strayTitle = new QLabel(&host);
    strayTitle->setObjectName(QStringLiteral("labelTitle"));
    strayTitle->move(0, 100);
    QVERIFY(showHost(&host));

    const QImage image = rendered(&host, bar);
    COMPARE_COLOUR("bottom line", image.pixelColor(150, 39), QColor(0x3E, 0x3E, 0x3E));
    // White at alpha 0x26 over black.
    COMPARE_COLOUR("hairline", image.pixelColor(150, 30), QColor(0x26, 0x26, 0x26));
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0xC3, 0xC3, 0xC3));
    QCOMPARE(title->font().pixelSize(), 12);
    QVERIFY(strayTitle->palette().color(QPalette::WindowText) != QColor(0xC3, 0xC3, 0xC3));
}

void tst_ComposedSheets::classroomCards_data()
{
    QTest::addColumn<bool>("newCard");
    QTest::addColumn<QByteArray>("switchName");
    QTest::addColumn<QVariant>("switchValue");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("edge");
    QTest::addColumn<QColor>("inner");
    QTest::addColumn<QColor>("centre");

    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor green(0x00, 0x92, 0x65);
    const QColor disabledBorder(241, 241, 241);
    // rgba(0, 146, 101, 5) over black.
    const QColor wash(0, 3, 2);
    const QByteArray checked("checked");
    const QString yes = QStringLiteral("true");
    const QString no = QStringLiteral("false");

    QTest::newRow("new, no switch")
        << true << checked << QVariant() << true << white << white << white;
    QTest::newRow("new, other text")
        << true << checked << QVariant(QStringLiteral("yes")) << true << white << white << white;
    QTest::newRow("new, Checked is another switch")
        << true << QByteArray("Checked") << QVariant(yes) << true << white << white << white;
    QTest::newRow("new, true") << true << checked << QVariant(yes) << true << green << wash << wash;
    QTest::newRow("new, bool true")
        << true << checked << QVariant(true) << true << green << wash << wash;
    QTest::newRow("new, false") << true << checked << QVariant(no) << true
                                << QColor(0xDA, 0xDE, 0xE4) << white << white;
    QTest::newRow("new, true, disabled")
        << true << checked << QVariant(yes) << false << disabledBorder << disabledBorder << wash;
    QTest::newRow("new, false, disabled")
        << true << checked << QVariant(no) << false << disabledBorder << disabledBorder << white;
    QTest::newRow("new, no switch, disabled")
        << true << checked << QVariant() << false << disabledBorder << disabledBorder << white;

    QTest::newRow("old, no switch")
        << false << checked << QVariant() << true << black << black << black;
    QTest::newRow("old, true") << false << checked << QVariant(yes) << true << green << green
                               << black;
    QTest::newRow("old, false") << false << checked << QVariant(no) << true
                                << QColor(0xD3, 0xD3, 0xD3) << black << black;
    QTest::newRow("old, true, disabled")
        << false << checked << QVariant(yes) << false << disabledBorder << disabledBorder << black;
}

void tst_ComposedSheets::classroomCards()
{
    QFETCH(bool, newCard);
    QFETCH(QByteArray, switchName);
    QFETCH(QVariant, switchValue);
    QFETCH(bool, enabled);
    QFETCH(QColor, edge);
    QFETCH(QColor, inner);
    QFETCH(QColor, centre);

    Host host(Qt::black);
    QWidget *card = newCard ? static_cast<QWidget *>(new ClassroomModeWidgetNew(&host))
                            : new ClassroomModeWidget(&host);
    if (switchValue.isValid())
        card->setProperty(switchName.constData(), switchValue);
    card->setEnabled(enabled);
    card->setGeometry(20, 20, 120, 60);
    QVERIFY(showHost(&host));

    const QImage image = rendered(&host, card);
    COMPARE_COLOUR("top edge", image.pixelColor(60, 0), edge);
    COMPARE_COLOUR("second row", image.pixelColor(60, 1), inner);
    COMPARE_COLOUR("centre", image.pixelColor(60, 30), centre);
    if (newCard) // 8-pixel corners
        COMPARE_COLOUR("corner", image.pixelColor(0, 0), QColor(Qt::black));
}

void tst_ComposedSheets::sharingParts_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QVariant>("actived");
    QTest::addColumn<QColor>("ground");

    const QColor idle(0x1c, 0x1c, 0x1c);
    const QColor active(0x2f, 0x2f, 0x2f);
    for (const char *part : {"SharingWidgetTitleBar", "SharingWidgetBottom", "SharingWidgetDrag"}) {
        QTest::addRow("%s", part) << QString::fromLatin1(part) << QVariant() << idle;
        QTest::addRow("%s, actived", part)
            << QString::fromLatin1(part) << QVariant(QStringLiteral("true")) << active;
    }
    QTest::newRow("actived false")
        << QStringLiteral("SharingWidgetBottom") << QVariant(QStringLiteral("false")) << idle;
}

void tst_ComposedSheets::sharingParts()
{
    QFETCH(QString, part);
    QFETCH(QVariant, actived);
    QFETCH(QColor, ground);

    Host host(Qt::white);
    auto *window = new SharingWidget(&host);
    window->setGeometry(0, 0, 200, 100);
    auto *child = new QWidget(window);
    child->setObjectName(part);
    child->setAttribute(Qt::WA_StyledBackground);
    if (actived.isValid())
        child->setProperty("actived", actived);
    child->setGeometry(10, 10, 100, 40);
    // The same name outside the sharing window is not styled.
    auto *stray = new QWidget(&host);
    stray->setObjectName(part);
    stray->setAttribute(Qt::WA_StyledBackground);
    stray->setGeometry(10, 120, 100, 40);
    QVERIFY(showHost(&host));

    COMPARE_COLOUR("part", rendered(&host, child).pixelColor(50, 20), ground);
    COMPARE_COLOUR("stray", rendered(&host, stray).pixelColor(50, 20), QColor(Qt::white));
}

void tst_ComposedSheets::pluginGeometry()
{
    SharingToolWidget tool;
    tool.ensurePolished();
    // rect(x y width height) read as left, top, right and bottom margins.
    QCOMPARE(tool.titleBarContentsMargins(), QRect(12, 0, 6, 0));

    LevelIndicator meter;
    auto *segment = new QLabel(&meter);
    meter.ensurePolished();
    segment->ensurePolished();
    QCOMPARE(meter.minimumSize(), QSize(12, 116));
    QCOMPARE(meter.maximumSize(), QSize(12, 116));
    // min-height sizes the contents; the segment's padding adds three pixels around them.
    QCOMPARE(segment->minimumSize(), QSize(12, 18));
    QCOMPARE(segment->maximumSize(), QSize(12, 18));
    QLabel looseLabel;
    looseLabel.ensurePolished();
    QCOMPARE(looseLabel.maximumWidth(), QWIDGETSIZE_MAX);
}

void tst_ComposedSheets::messagingButtons_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("classWords");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("text");

    const QColor green(0x00, 0x92, 0x65);
    const QColor greenDisabled(0x98, 0xCB, 0xBB);
    const QColor white(Qt::white);
    // rgba(26, 26, 26, 0.10) over white.
    const QColor greyWash(232, 232, 232);
    const QString greenLook = QStringLiteral("IM_GreenBgWhiteText_Button");
    const QString paddingLook = QStringLiteral("IM_GreenBgWhiteTextPadding__Button");

    QTest::newRow("object name") << greenLook << QString() << true << green << white;
    QTest::newRow("class word") << QString() << greenLook << true << green << white;
    QTest::newRow("object name, disabled")
        << greenLook << QString() << false << greenDisabled << white;
    QTest::newRow("class word, disabled")
        << QString() << greenLook << false << greenDisabled << white;
    QTest::newRow("class words with disabled")
        << QString() << QStringLiteral("IM_GreenBgWhiteText_Button disabled") << true
        << greenDisabled << white;
    QTest::newRow("disabled word first")
        << QString() << QStringLiteral("disabled IM_GreenBgWhiteText_Button") << true
        << greenDisabled << white;
    QTest::newRow("padding look") << paddingLook << QString() << true << green << white;
    QTest::newRow("padding look, disabled word")
        << paddingLook << QStringLiteral("disabled") << true << greenDisabled << white;
    QTest::newRow("padding look, disabled")
        << paddingLook << QString() << false << greenDisabled << white;
    QTest::newRow("white look") << QString() << QStringLiteral("IM_WhiteBgBlackText_Button") << true
                                << white << QColor(0x52, 0x5D, 0x6D);
    QTest::newRow("white look, disabled word")
        << QString() << QStringLiteral("IM_WhiteBgBlackText_Button disabled") << true << white
        << QColor(0, 0, 0, 76);
    QTest::newRow("white look, green text")
        << QStringLiteral("IM_WhiteBgGreenText_Button") << QString() << true << white << green;
    QTest::newRow("red look") << QString() << QStringLiteral("IM_RedBgWhiteText_Button") << true
                              << QColor(0xF0, 0x44, 0x38) << white;
    QTest::newRow("red look, disabled word")
        << QString() << QStringLiteral("IM_RedBgWhiteText_Button disabled") << true << greyWash
        << white;
}

void tst_ComposedSheets::messagingButtons()
{
    QFETCH(QString, objectName);
    QFETCH(QString, classWords);
    QFETCH(bool, enabled);
    QFETCH(QColor, ground);
    QFETCH(QColor, text);

    Host host(Qt::white);
    auto *button = new QPushButton(&host);
    button->setObjectName(objectName);
    if (!classWords.isEmpty())
        button->setProperty("class", classWords);
    button->setEnabled(enabled);
    button->setGeometry(20, 20, 120, 44);
    QVERIFY(showHost(&host));

    COMPARE_COLOUR("ground", rendered(&host, button).pixelColor(60, 22), ground);
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    COMPARE_COLOUR("text", button->palette().color(group, QPalette::ButtonText), text);
}

void tst_ComposedSheets::messagingInputs_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QVariant>("searchIcon");
    QTest::addColumn<QMargins>("padding");
    QTest::addColumn<QColor>("text");

    const QMargins plain(12, 14, 12, 14);
    const QMargins withIcon(12, 14, 34, 14);
    const QColor dark(0x1C, 0x1F, 0x25);
    const QColor green(0x00, 0x92, 0x65);
    const QVariant yes(QStringLiteral("true"));

    QTest::newRow("name") << QStringLiteral("IM_Normal") << QString() << QVariant() << plain
                          << dark;
    QTest::newRow("name, search icon")
        << QStringLiteral("IM_Normal") << QString() << yes << withIcon << dark;
    QTest::newRow("name, no search icon") << QStringLiteral("IM_Normal") << QString()
                                          << QVariant(QStringLiteral("false")) << plain << dark;
    QTest::newRow("style name, search icon")
        << QString() << QStringLiteral("IM_Normal_DarkTextColor") << yes << plain << dark;
    QTest::newRow("green name, search icon")
        << QStringLiteral("IM_GreenNormal") << QString() << yes << plain << green;
    QTest::newRow("green style name")
        << QString() << QStringLiteral("IM_Normal_GreenTextColor") << QVariant() << plain << green;
}

void tst_ComposedSheets::messagingInputs()
{
    QFETCH(QString, objectName);
    QFETCH(QString, styleName);
    QFETCH(QVariant, searchIcon);
    QFETCH(QMargins, padding);
    QFETCH(QColor, text);

    Host host(Qt::white);
    auto *edit = new QLineEdit(&host);
    edit->setObjectName(objectName);
    if (!styleName.isEmpty())
        edit->setProperty("PropertyStyle_Morvela", styleName);
    if (searchIcon.isValid())
        edit->setProperty("haveSearchIcon", searchIcon);
    edit->setGeometry(10, 10, 240, 60);
    QVERIFY(showHost(&host));

    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents
        = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QRect all = edit->rect();
    const auto describe = [](const QMargins &m) {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(m.left())
            .arg(m.top())
            .arg(m.right())
            .arg(m.bottom());
    };
    QCOMPARE(describe(QMargins(contents.left() - all.left(), contents.top() - all.top(),
                               all.right() - contents.right(), all.bottom() - contents.bottom())),
             describe(padding));
    COMPARE_COLOUR("text", edit->palette().color(QPalette::Text), text);
    COMPARE_COLOUR("ground", rendered(&host, edit).pixelColor(120, 30), QColor(0xF4, 0xF6, 0xF8));
}

QTEST_MAIN(tst_ComposedSheets)
#include "tst_composedsheets.moc"
