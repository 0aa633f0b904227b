// SPDX-License-Identifier: LGPL-2.1-or-later
// Input, choice and item-view looks of the style catalogue, as Qt's style-sheet engine applies them
// once the theme is installed: grounds, borders and pictures read from rendered pixels, text
// colours from the polished palettes, declared properties from the polished widgets.

#include "colourprobe.h"
#include "qtversions.h"
#include "tavskin.h"
#include "widgetstate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

// The client's classes that the catalogue names.
class TavCustomLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

// The class sits in the global namespace and carries Q_OBJECT because a style sheet's type
// selector is matched against the class name in the meta-object. Without the macro the widget
// would count as a plain QWidget, and rules written for TavTabBar would not reach it. MEMBER lets
// the engine write the fields by property name, with no setter.
class TavTabBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int spacing MEMBER m_spacing)
    Q_PROPERTY(int rightMargin MEMBER m_rightMargin)
public:
    using QWidget::QWidget;
    // Both fields start at -1, which differs from the 24 and 10 that declaredProperties() expects,
    // so a declaration that never arrives shows up as a failed comparison.
    int m_spacing = -1;
    int m_rightMargin = -1;
};

// Works like TavTabBar, with colours in place of integers: each property is bound straight to its
// field, and the property name is what a "qproperty-" declaration must spell.
class TavStyledHelperWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor normalBgColor MEMBER m_normalBgColor)
    Q_PROPERTY(QColor normalColor MEMBER m_normalColor)
    Q_PROPERTY(QColor hoverBgColor MEMBER m_hoverBgColor)
    Q_PROPERTY(QColor hoverColor MEMBER m_hoverColor)
    Q_PROPERTY(QColor selectBgColor MEMBER m_selectBgColor)
    Q_PROPERTY(QColor selectColor MEMBER m_selectColor)
public:
    using QWidget::QWidget;
    // Default-constructed colours are invalid and so unequal to any real colour; a property the
    // style sheet leaves out cannot pass the checks in declaredProperties().
    QColor m_normalBgColor, m_normalColor, m_hoverBgColor, m_hoverColor, m_selectBgColor,
        m_selectColor;
};

namespace {

// The dynamic property that holds a widget's style name. Stage and the menu and tab-bar tests set
// it before the widget is polished, because attribute selectors are evaluated at polishing and a
// later change is not picked up by itself.
const char *const styleProperty = "PropertyStyle_Morvela";
// The older switch, which one rule of the catalogue tests.
const char *const olderProperty = "PropertyStyle";
// The three lists say under which property names Stage stores the style name. This one is the
// default, so a test row mentions switches only when it needs the older property as well or
// instead.
const QByteArrayList newerSwitch {styleProperty};
const QByteArrayList olderSwitch {olderProperty};
const QByteArrayList bothSwitches {styleProperty, olderProperty};
// Also an expected value: in classroomScrollBars_data() the transparent track must let this grey
// through.
const QColor hostColour(0x80, 0x80, 0x80);
// Painted by the widgets themselves wherever no rule gives them a ground.
const QColor sentinel(0x7F, 0x3F, 0x9F);
// With the offset of 10 on each axis and a host of 160 + 20 by 40 + 20 pixels, the widget has a
// margin of 10 host pixels on all four sides. Several probes below are worked out from this size.
const QSize probeSize(160, 40);
const QPoint probeOffset(10, 10);

// Turns the type name of a data row into a real widget. The parent owns the result. The strings
// are compared exactly, so a new type needs a branch here before a row can use it.
QWidget *createWidget(const QString &type, QWidget *parent)
{
    if (type == QLatin1String("QLineEdit"))
        return new QLineEdit(parent);
    if (type == QLatin1String("TavCustomLineEdit"))
        return new TavCustomLineEdit(parent);
    if (type == QLatin1String("QDateEdit")) {
        auto *edit = new QDateEdit(parent);
        // With the calendar pop-up a date edit is drawn with a drop-down arrow, like a combo box,
        // instead of up and down buttons. The arrow rows for QDateEdit in pictures_data() depend
        // on it.
        edit->setCalendarPopup(true);
        return edit;
    }
    if (type == QLatin1String("QComboBox")) {
        auto *combo = new QComboBox(parent);
        // The list must not be empty: a combo box without items does not open its pop-up, and the
        // tests with the Open state need it open.
        combo->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        return combo;
    }
    if (type == QLatin1String("QTextEdit"))
        return new QTextEdit(parent);
    if (type == QLatin1String("QListWidget"))
        return new QListWidget(parent);
    if (type == QLatin1String("QListView"))
        return new QListView(parent);
    if (type == QLatin1String("QScrollArea"))
        return new QScrollArea(parent);
    if (type == QLatin1String("QProgressBar")) {
        auto *bar = new QProgressBar(parent);
        // grounds() probes the middle of the bar, which is where the percentage text would be
        // drawn.
        bar->setTextVisible(false);
        return bar;
    }
    // Horizontal, because grounds() looks for the filled groove on the left and the empty groove
    // on the right.
    if (type == QLatin1String("QSlider"))
        return new QSlider(Qt::Horizontal, parent);
    if (type == QLatin1String("QCheckBox"))
        return new QCheckBox(QStringLiteral("check"), parent);
    if (type == QLatin1String("QRadioButton"))
        return new QRadioButton(QStringLiteral("radio"), parent);
    // qFatal() ends the program, so a mistyped type name in a data row stops the run at once
    // instead of handing a null widget to Stage.
    qFatal("unknown widget type %s", qPrintable(type));
    return nullptr;
}

// A widget of the given type in the given state inside a shown top-level host with a flat grey
// ground. The widget's own palette carries a sentinel colour, so that a ground the widget draws
// from its palette (as a line edit does with no rule) tells itself apart from a rule's colour.
struct Stage
{
    // Owns the whole stage: the widget is a child of the host and is deleted with it, so the plain
    // pointer below is valid exactly as long as the Stage lives.
    QScopedPointer<QWidget> host;
    QWidget *widget = nullptr;

    // Builds the widget in a fixed order. Palette, style name, value and enabled state come before
    // show(), so the first polishing already sees them. Focus, pressed, hover and open follow,
    // since they need a visible widget or an active window. The state is a set of bits, for
    // example Checked | Hover | Pressed, and each is tested on its own.
    Stage(const QString &type, const QString &style, int state,
          const QByteArrayList &switches = newerSwitch)
        : host(new QWidget)
    {
        host->setGeometry(QRect(QPoint(300, 300), probeSize + QSize(20, 20)));
        host->setAutoFillBackground(true);
        QPalette ground = host->palette();
        ground.setColor(QPalette::Window, hostColour);
        host->setPalette(ground);

        widget = createWidget(type, host.data());
        QPalette own = widget->palette();
        // Just the ground roles get the sentinel. The text roles keep their values, because
        // textColours() compares some of them with those of a widget that has no style name.
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            own.setColor(role, sentinel);
        widget->setPalette(own);
        // With no style name the property is not set at all. The tests use such a stage to measure
        // how the bare widget looks in the same state.
        if (!style.isEmpty()) {
            for (const QByteArray &name : switches)
                widget->setProperty(name.constData(), style);
        }
        widget->setGeometry(QRect(probeOffset, probeSize));
        // Buttons get their checked state in both directions: the bit test converts to bool, so
        // Checked | Disabled gives a checked button and Disabled alone an unchecked one.
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            button->setCheckable(true);
            button->setChecked(state & Checked);
        }
        // The else below belongs to this test, so a progress bar is always given a value: its
        // maximum with Full, its minimum without. A slider needs no second branch, as a new one
        // already stands at its minimum.
        if (state & Full) {
            if (auto *bar = qobject_cast<QProgressBar *>(widget))
                bar->setValue(bar->maximum());
            if (auto *slider = qobject_cast<QSlider *>(widget))
                slider->setValue(slider->maximum());
        } else if (auto *bar = qobject_cast<QProgressBar *>(widget)) {
            // A new progress bar is in its reset state, with a value below the minimum. Setting
            // the minimum makes it a bar at zero per cent, which shows the empty track.
            bar->setValue(bar->minimum());
        }
        if (state & Disabled)
            widget->setEnabled(false);

        host->show();
        // A widget has keyboard focus only while its window is the active one, so the window is
        // activated and waited for first. The window system may answer late, which is why both
        // steps poll instead of checking once.
        if (state & Focus) {
            host->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(host.data()));
            widget->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(widget->hasFocus());
        }
        // setDown() gives the pressed look without emitting pressed() or toggling the button, so
        // the checked state set above survives. The bit is meant for buttons alone; the rows that
        // use it are all check boxes.
        if (state & Pressed)
            qobject_cast<QAbstractButton *>(widget)->setDown(true);
        if (state & Hover) {
            // What the pointer entering and moving over the widget does: over the indicator of
            // a check box or radio button, over the arrow of a combo box.
            widget->setAttribute(Qt::WA_UnderMouse, true);
            // The widget's rectangle is 160 by 40, so the centre is (79, 19). A button is probed
            // at (6, 19), on its indicator at the left end, and a combo box at (152, 19), on its
            // arrow at the right end. Other types keep the centre.
            QPoint point = widget->rect().center();
            if (qobject_cast<QAbstractButton *>(widget))
                point.setX(6);
            else if (qobject_cast<QComboBox *>(widget))
                point.setX(widget->width() - 8);
            // Both events are needed besides the attribute. A combo box finds the part under the
            // pointer from hover events, while a check box or radio button notes in its mouse-move
            // handler whether the pointer is over it and drops the hover look otherwise. The
            // events go straight to the widget, so the real pointer stays where it is.
            sendHoverEvent(widget, QEvent::HoverMove, point, point);
            QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &move);
        }
        // Comes last, so that the pop-up opens on a widget whose other states are already set. The
        // list is a window of its own and does not appear in render(); what changes there is the
        // look of the combo box itself. Rows with Open must name a combo box.
        if (state & Open)
            qobject_cast<QComboBox *>(widget)->showPopup();
    }

    ~Stage()
    {
        // The body of the destructor runs before the host is destroyed, so the combo box still
        // exists and its pop-up is closed before the next stage is shown. For other widget types
        // the cast gives null and nothing is done.
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            combo->hidePopup();
    }

    // grab() paints the host and its children into a pixmap, so windows lying over the host on the
    // screen do not matter. The whole host is taken, and pixel() then works out where the widget
    // lies in it.
    QImage render() const { return host->grab().toImage(); }

    // The colour at p in the widget's own coordinates.
    QColor pixel(const QImage &image, const QPoint &p) const
    {
        // The widget lies at (10, 10) in the host, so its point (80, 5) is read from the image at
        // (90, 15). Widget coordinates are used as image pixels one to one, which holds at a
        // device pixel ratio of 1.
        return image.pixelColor(widget->mapTo(host.data(), p));
    }
};

// Looks through the image row by row and stops at the first pixel near the colour. Position does
// not count, so pictures() relies on a picture's colour not turning up elsewhere in the host, such
// as in its grey ground or the text.
bool shows(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), colour))
                return true;
        }
    }
    return false;
}

} // namespace

// Qt Test runs initTestCase() first and then the other slots in the order they are declared. A
// slot ending in _data fills the table for the slot of the same name, which then runs once for
// each row; the two must agree on column names and types.
class tst_CatalogueInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void grounds_data();
    void grounds();
    void borders_data();
    void borders();
    void errorLooksNormalUntilDisabled_data();
    void errorLooksNormalUntilDisabled();
    void textColours_data();
    void textColours();
    void pictures_data();
    void pictures();
    void dropDownWidth_data();
    void dropDownWidth();
    void popupListFrame_data();
    void popupListFrame();
    void classroomScrollBars_data();
    void classroomScrollBars();
    void menuInClassroom();
    void tabUnderlines();
    void declaredProperties();
};

void tst_CatalogueInputs::initTestCase()
{
    // The style sheet is installed on the application once and serves all the tests. If a check
    // fails here, Qt Test skips the remaining test functions, so they do not report a long list of
    // wrong colours for one cause.
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    QVERIFY2(qApp->styleSheet().contains(QLatin1String("QLineEdit_IMNormalInput")),
             "the style catalogue is not part of the installed stylesheet");
    // One known picture stands for the resource set here; pictures() checks each picture again by
    // its own path.
    QVERIFY2(pictureColour(QStringLiteral(":/Images/arrow.svg")).isValid(),
             "the test pictures are not registered");
}

void tst_CatalogueInputs::grounds_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");

    // The strings are turned into QString before they are streamed, because the type of a value
    // must match the type of its column. The row name joins style, type and state, so a failure
    // tells which combination broke.
    auto row = [](const char *style, const char *type, int state, const QColor &colour) {
        const QString name = QLatin1String(style);
        const QString kind = QLatin1String(type);
        QTest::newRow(rowName(name, kind, state)) << name << kind << state << colour;
    };
    const QColor white(0xFF, 0xFF, 0xFF);

    row("QLineEdit_GreenBorderInput", "QLineEdit", Normal, white);
    row("QLineEdit_GreenBorderInput", "QLineEdit", Focus, white);
    row("QLineEdit_GrayBgInput", "QLineEdit", Normal, QColor(247, 247, 247));

    // The shared IM input look.
    for (const auto &input :
         {std::make_pair("QLineEdit_IMNormalInput", "QLineEdit"),
          std::make_pair("QLineEdit_IMNormalInputError", "QLineEdit"),
          std::make_pair("QDateEdit_IMNormalInput", "QDateEdit"),
          std::make_pair("QComboBox_IMNormalInput", "QComboBox"),
          std::make_pair("TavCustomLineEdit_IMNormalInput", "TavCustomLineEdit")}) {
        // Normal, hovered and focused inputs share the white ground; in these states just the
        // border tells them apart, which borders_data() covers. Disabled is listed separately
        // because the error input has a grey of its own there, E9 against ED.
        row(input.first, input.second, Normal, white);
        row(input.first, input.second, Hover, white);
        row(input.first, input.second, Focus, white);
    }
    row("QLineEdit_IMNormalInput", "QLineEdit", Disabled, QColor(0xED, 0xED, 0xED));
    row("QDateEdit_IMNormalInput", "QDateEdit", Disabled, QColor(0xED, 0xED, 0xED));
    row("QComboBox_IMNormalInput", "QComboBox", Disabled, QColor(0xED, 0xED, 0xED));
    row("TavCustomLineEdit_IMNormalInput", "TavCustomLineEdit", Disabled, QColor(0xED, 0xED, 0xED));
    row("QLineEdit_IMNormalInputError", "QLineEdit", Disabled, QColor(0xE9, 0xE9, 0xE9));
    // The client's line edit is a line edit: the line-edit names reach it too.
    row("QLineEdit_IMNormalInput", "TavCustomLineEdit", Disabled, QColor(0xED, 0xED, 0xED));

    row("QDateEdit_Normal", "QDateEdit", Normal, white);
    row("IM_GrayBgQComboBox", "QComboBox", Normal, QColor(0xF4, 0xF6, 0xF8));
    row("IM_GrayBgQComboBox", "QComboBox", Hover, QColor(0xF4, 0xF6, 0xF8));
    row("IM_GrayBgQComboBox", "QComboBox", Focus, white);
    row("IM_GrayBgQComboBox", "QComboBox", Disabled, QColor(0xED, 0xED, 0xED));

    row("QScrollArea_ClassRoomNormal", "QScrollArea", Normal, QColor(0x2F, 0x2F, 0x2F));
    row("QTextEdit_GrayBgAndNoneBorder", "QTextEdit", Normal, QColor(0xF7, 0xF7, 0xF7));
    row("QListWidget_NoneBorder", "QListWidget", Normal, white);
    row("QListView_NoneBorder", "QListView", Normal, white);
    // QListWidget derives from QListView.
    row("QListView_NoneBorder", "QListWidget", Normal, white);
    row("QListView_IMNormalShadowStyle2", "QListView", Normal, white);

    row("QProgressBar_ClassroomMicUploading", "QProgressBar", Normal, QColor(0x4C, 0x4C, 0x4C));
    row("QProgressBar_ClassroomMicUploadError", "QProgressBar", Normal, QColor(0x4C, 0x4C, 0x4C));
    row("QProgressBar_IMNormal", "QProgressBar", Normal, QColor(0xE5, 0xE5, 0xE5));
    // The centre of the bar lies in the empty track at the minimum and in the filled chunk at the
    // maximum, so one probe point serves both rows.
    row("QProgressBar_IMNormal", "QProgressBar", Full, QColor(0x00, 0x92, 0x65));
    // The slider: the light groove right of the handle at the minimum, the black filled part left
    // of it at the maximum.
    row("QSlider_IMNormal", "QSlider", Normal, QColor(0xF5, 0xF5, 0xF5));
    row("QSlider_IMNormal", "QSlider", Full, QColor(0x1A, 0x1A, 0x1A));

    // Without a rule the widget paints its own ground.
    row("", "QLineEdit", Normal, sentinel);
    // A name takes effect only on the type its selector tests: the ground stays that of a widget
    // without a name.
    const QColor unstyled;
    // An invalid colour is a marker, not an expectation: grounds() replaces it with the colour it
    // measures on a widget of the same type and state without a style name.
    row("QLineEdit_IMNormalInput", "QComboBox", Disabled, unstyled);
    row("QComboBox_IMNormalInput", "QLineEdit", Disabled, unstyled);
    row("QListWidget_NoneBorder", "QListView", Normal, unstyled);
    row("QTextEdit_GrayBgAndNoneBorder", "QListView", Normal, unstyled);
}

void tst_CatalogueInputs::grounds()
{
    QFETCH(QString, style);
    QFETCH(QString, type);
    QFETCH(int, state);
    QFETCH(QColor, colour);

    // Above the text of an input; for a slider on the groove, left of the handle at the maximum
    // and right of it at the minimum.
    QPoint probe(probeSize.width() / 2, 5);
    // The centre of the 160 by 40 bar, (79, 19). The default probe is (80, 5), close under the top
    // edge, which suits fields that have text in the middle.
    if (type == QLatin1String("QProgressBar"))
        probe = QRect(QPoint(), probeSize).center();
    // At the maximum the handle is at the right end, and the probe is x = 160 * 1 / 4 = 40, in the
    // filled part. At the minimum it is at the left end, and the probe is x = 160 * 3 / 4 = 120,
    // in the empty groove. In both cases y is 20.
    if (type == QLatin1String("QSlider"))
        probe = QPoint(probeSize.width() * ((state & Full) ? 1 : 3) / 4, probeSize.height() / 2);
    // The plain widget is measured at the same point and in the same state. Its stage ends with
    // this block, before the styled one is built, so the two hosts are never on the screen
    // together and do not compete for the focus.
    if (!colour.isValid()) {
        const Stage plain(type, QString(), state);
        colour = plain.pixel(plain.render(), probe);
    }
    const Stage stage(type, style, state);
    const QColor actual = stage.pixel(stage.render(), probe);
    QVERIFY2(near(actual, colour), mismatch(actual, colour));
}

void tst_CatalogueInputs::borders_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");

    auto row = [](const char *style, const char *type, int state, const QColor &colour) {
        const QString name = QLatin1String(style);
        const QString kind = QLatin1String(type);
        QTest::newRow(rowName(name, kind, state)) << name << kind << state << colour;
    };
    const QColor green(0x00, 0x92, 0x65);

    row("QLineEdit_GreenBorderInput", "QLineEdit", Normal, QColor(0xDD, 0xDD, 0xDD));
    row("QLineEdit_GreenBorderInput", "QLineEdit", Focus, QColor(0x4C, 0x6D, 0xF2));
    row("QLineEdit_IMNormalInput", "QLineEdit", Normal, QColor(0xE8, 0xE8, 0xE8));
    row("QLineEdit_IMNormalInput", "QLineEdit", Hover, QColor(0xD3, 0xD3, 0xD3));
    row("QLineEdit_IMNormalInput", "QLineEdit", Focus, green);
    // Focus and hover rules have the same specificity; the focus rule comes later.
    row("QLineEdit_IMNormalInput", "QLineEdit", Focus | Hover, green);
    row("QComboBox_IMNormalInput", "QComboBox", Focus | Hover, green);
    row("QDateEdit_IMNormalInput", "QDateEdit", Focus | Hover, green);
    row("TavCustomLineEdit_IMNormalInput", "TavCustomLineEdit", Focus | Hover, green);
    // Disabled, the error input shows its red border; the others lose theirs.
    row("QLineEdit_IMNormalInputError", "QLineEdit", Disabled, QColor(0xFF, 0x4A, 0x27));
    // The border takes the colour that grounds_data() expects for the disabled ground, ED, so it
    // blends in while still being drawn.
    row("QLineEdit_IMNormalInput", "QLineEdit", Disabled, QColor(0xED, 0xED, 0xED));
    row("QDateEdit_Normal", "QDateEdit", Normal, QColor(0xED, 0xED, 0xF4));
    // At rest the border has the same F4F6F8 as the ground in grounds_data(). Hovering changes the
    // border and leaves the ground; focus changes both.
    row("IM_GrayBgQComboBox", "QComboBox", Normal, QColor(0xF4, 0xF6, 0xF8));
    row("IM_GrayBgQComboBox", "QComboBox", Hover, QColor(0xD3, 0xD3, 0xD3));
    row("IM_GrayBgQComboBox", "QComboBox", Focus | Hover, green);
    row("ComboBox_ComboBoxGrayBorder", "QComboBox", Normal, QColor(0xED, 0xED, 0xF4));
    row("QComboBox_Server", "QComboBox", Normal, QColor(0xE7, 0xE7, 0xE7));
}

// The colour of the left border, half-way down.
void tst_CatalogueInputs::borders()
{
    QFETCH(QString, style);
    QFETCH(QString, type);
    QFETCH(int, state);
    QFETCH(QColor, colour);

    const Stage stage(type, style, state);
    const QImage image = stage.render();
    // Column 0 is the outermost pixel of the widget. Row 40 / 2 = 20 is half-way down, away from
    // the corners, where a rounded border would let the host's grey through.
    const QColor actual = stage.pixel(image, QPoint(0, stage.widget->height() / 2));
    QVERIFY2(near(actual, colour), mismatch(actual, colour));
}

void tst_CatalogueInputs::errorLooksNormalUntilDisabled_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("same");

    QTest::newRow("normal") << int(Normal) << true;
    QTest::newRow("hover") << int(Hover) << true;
    QTest::newRow("focus") << int(Focus) << true;
    // The one row that expects a difference. The tables above and below list what differs when
    // disabled: the ground (E9 against ED), the border (red against grey) and the text colour (AE
    // against 23).
    QTest::newRow("disabled") << int(Disabled) << false;
}

// The error input is drawn like the normal one in every state but disabled.
void tst_CatalogueInputs::errorLooksNormalUntilDisabled()
{
    QFETCH(int, state);
    QFETCH(bool, same);

    QImage images[2];
    const char *const styles[2] = {"QLineEdit_IMNormalInput", "QLineEdit_IMNormalInputError"};
    // The stages are built one after the other, each gone before the next. The images outlive them
    // because render() returns an image of its own.
    for (int i = 0; i < 2; ++i) {
        const Stage stage(QStringLiteral("QLineEdit"), QLatin1String(styles[i]), state);
        auto *edit = static_cast<QLineEdit *>(stage.widget);
        // The text puts the text colour into the comparison too. Both inputs get the same text and
        // the same cursor position, so a difference between the images can come from the style
        // alone.
        edit->setText(QStringLiteral("12345"));
        edit->setCursorPosition(0);
        images[i] = stage.render();
    }
    // Compares the images pixel for pixel, without the tolerance that near() gives the other
    // rendered checks. Both come from the same widget type, size and state, so equal rules must
    // give equal images.
    QCOMPARE(images[0] == images[1], same);
}

void tst_CatalogueInputs::textColours_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QByteArrayList>("switches");
    QTest::addColumn<QColor>("colour"); // invalid: the colour the widget has without any name

    auto row = [](const char *style, const char *type, int state, const QColor &colour,
                  const QByteArrayList &switches = newerSwitch) {
        const QString name = QLatin1String(style);
        const QString kind = QLatin1String(type);
        // The switches are part of the row name because the same style, type and state occur with
        // different switches; for ComboBox_LmsMaxSeatNum alone there are three such rows.
        QTest::newRow(rowName(name, kind, state) + ' ' + switches.join('+'))
            << name << kind << state << switches << colour;
    };
    const QColor unstyled;

    row("QLineEdit_LoginInput", "QLineEdit", Normal, QColor(0x23, 0x23, 0x23));
    row("QLineEdit_Input_6.0", "QLineEdit", Normal, QColor(0x1A, 0x1A, 0x1A));
    row("QLineEdit_TransBgNoneBorder1C1F25Color", "QLineEdit", Normal, QColor(0x1C, 0x1F, 0x25));
    // Its name says 8B8B8B; its colour is the main text colour.
    row("QLineEdit_TransBgNoneBorder8B8B8BFColor", "QLineEdit", Normal, QColor(0x23, 0x23, 0x23));
    row("QLineEdit_IMNormalInputError", "QLineEdit", Disabled, QColor(0xAE, 0xAE, 0xAE));
    row("QLineEdit_IMNormalInput", "QLineEdit", Disabled, QColor(0x23, 0x23, 0x23));
    row("QTextEdit_GrayTextTransBgAndNoneBorder", "QTextEdit", Normal, QColor(0x52, 0x5D, 0x6D));
    row("QComboBox_Server", "QComboBox", Normal, QColor(0x99, 0x99, 0x99));

    // The two combo boxes take their ground and text from the older switch only.
    for (const char *style : {"ComboBox_HomeworkMicroList", "ComboBox_LmsMaxSeatNum"}) {
        // Together the three rows pin down which property the rule tests: the text is white when
        // the older one is set, with or without the newer, and stays that of an unnamed widget
        // when just the newer one is set.
        row(style, "QComboBox", Normal, QColor(Qt::white), bothSwitches);
        row(style, "QComboBox", Normal, QColor(Qt::white), olderSwitch);
        row(style, "QComboBox", Normal, unstyled, newerSwitch);
    }

    row("QCheckBox_LoginGray", "QCheckBox", Normal, QColor(0x66, 0x66, 0x66));
    row("QCheckBox_Normal", "QCheckBox", Disabled, QColor(0x23, 0x23, 0x23));
    row("QCheckBox_ClassRoomSyncScroll", "QCheckBox", Normal, QColor(0x80, 0x80, 0x80));
    row("QCheckBox_ClassRoomSyncScroll", "QCheckBox", Disabled, QColor(0x81, 0x82, 0x85));
    row("QCheckBox_LaserPrompt", "QCheckBox", Disabled, QColor(0x81, 0x82, 0x85));

    // The check-box name styles radio buttons, and only them.
    row("QCheckBox_IMNormal", "QRadioButton", Normal, QColor(0x23, 0x23, 0x23));
    row("QCheckBox_IMNormal", "QRadioButton", Disabled, QColor(0xD3, 0xD3, 0xD3));
    row("QCheckBox_IMNormal", "QCheckBox", Normal, unstyled);
    row("QCheckBox_IMNormal", "QCheckBox", Disabled, unstyled);
    // The radio-button name carries only the indicator pictures.
    row("QRadioButton_IMNormal", "QRadioButton", Normal, unstyled);
}

void tst_CatalogueInputs::textColours()
{
    QFETCH(QString, style);
    QFETCH(QString, type);
    QFETCH(int, state);
    QFETCH(QByteArrayList, switches);
    QFETCH(QColor, colour);

    // The colour is read from the palette group that fits the state, so an enabled widget is
    // judged by its Active colours even if its window does not have the focus.
    const QPalette::ColorGroup group = (state & Disabled) ? QPalette::Disabled : QPalette::Active;
    // Check boxes and radio buttons draw their label with WindowText, the input widgets their
    // content with Text. Reading the wrong role would give a colour that the visible text does not
    // use.
    const QPalette::ColorRole role
        = type == QLatin1String("QCheckBox") || type == QLatin1String("QRadioButton")
        ? QPalette::WindowText
        : QPalette::Text;
    if (!colour.isValid()) {
        const Stage plain(type, QString(), state);
        colour = plain.widget->palette().color(group, role);
    }
    const Stage stage(type, style, state, switches);
    const QColor actual = stage.widget->palette().color(group, role);
    // An exact comparison is possible here: the value comes from the palette as the engine set it,
    // not from rendered and perhaps blended pixels.
    QVERIFY2(actual == colour, mismatch(actual, colour));
}

void tst_CatalogueInputs::pictures_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("shown");

    auto row = [](const char *style, const char *type, int state, const char *picture,
                  bool shown = true) {
        const QString name = QLatin1String(style);
        const QString kind = QLatin1String(type);
        // The word "no" marks rows that expect the picture to be absent. It also keeps names
        // readable where one style and state has a row for a present picture and one for an absent
        // one, as Checked | Disabled has in the classroom set.
        QTest::newRow(rowName(name, kind, state) + (shown ? " " : " no ") + picture)
            << name << kind << state << QString::fromLatin1(picture) << shown;
    };

    // Combo-box arrows. Hovered and open at once, the hover rule wins: it comes after the open
    // rule.
    row("ComboBox_ComboBoxNum", "QComboBox", Normal, ":/Images/arrow.svg");
    row("ComboBox_ComboBoxNum", "QComboBox", Hover, ":/Images/arrow_hover.svg");
    row("ComboBox_ComboBoxNum", "QComboBox", Open, ":/Images/arrow.svg");
    row("ComboBox_ComboBoxNum", "QComboBox", Open | Hover, ":/Images/arrow_hover.svg");
    for (const char *style : {"ComboBox_ComboBoxGrayBorder", "QComboBox_IMNormalInput",
                              "QComboBox_TransBgAndNoneBorder", "QComboBox_Server"}) {
        row(style, "QComboBox", Normal, ":/Images/arrow.svg");
        row(style, "QComboBox", Open, ":/Images/arrow.svg");
    }
    row("QDateEdit_Normal", "QDateEdit", Normal, ":/Images/arrow.svg");
    row("QDateEdit_IMNormalInput", "QDateEdit", Normal, ":/Images/arrow.svg");
    row("IM_GrayBgQComboBox", "QComboBox", Normal, ":/image/lms/dropDown.svg");
    row("IM_GrayBgQComboBox", "QComboBox", Open, ":/image/lms/dropDown.svg");
    // Disabled, the IM combo boxes show no arrow.
    row("QComboBox_IMNormalInput", "QComboBox", Disabled, ":/Images/arrow.svg", false);
    row("IM_GrayBgQComboBox", "QComboBox", Disabled, ":/image/lms/dropDown.svg", false);
    row("ComboBox_ComboBoxGrayBorder", "QComboBox", Disabled, ":/Images/arrow.svg");

    // Check-box indicators, written ":Images/..." without the slash after the colon.
    for (const char *style : {"QCheckBox_LoginGray", "QCheckBox_Normal"}) {
        row(style, "QCheckBox", Checked, ":/Images/check_on.svg");
        row(style, "QCheckBox", Checked | Hover, ":/Images/check_on_hover.svg");
        row(style, "QCheckBox", Checked | Hover | Pressed, ":/Images/check_on_pressed.svg");
        row(style, "QCheckBox", Checked | Disabled, ":/Images/check_on_disabled.svg");
        row(style, "QCheckBox", Normal, ":/Images/check_off.svg");
        row(style, "QCheckBox", Hover, ":/Images/check_off_hover.svg");
        row(style, "QCheckBox", Hover | Pressed, ":/Images/check_off_pressed.svg");
        row(style, "QCheckBox", Disabled, ":/Images/check_off_disabled.svg");
    }
    // The classroom set has no pressed picture and names its disabled pictures "..._disable".
    for (const char *style : {"QCheckBox_ClassRoomSyncScroll", "QCheckBox_LaserPrompt"}) {
        row(style, "QCheckBox", Checked, ":/Images/check_on.svg");
        row(style, "QCheckBox", Checked | Hover | Pressed, ":/Images/check_on_hover.svg");
        row(style, "QCheckBox", Checked | Disabled, ":/Images/check_on_disable.svg");
        // Makes sure the classroom set does not fall back on the picture of the other check boxes,
        // whose name differs by one letter.
        row(style, "QCheckBox", Checked | Disabled, ":/Images/check_on_disabled.svg", false);
        row(style, "QCheckBox", Hover | Pressed, ":/Images/check_off_hover.svg");
        row(style, "QCheckBox", Disabled, ":/Images/check_off_disable.svg");
    }
    row("QCheckBox_LoginGray", "QRadioButton", Checked, ":/Images/check_on.svg", false);

    row("QRadioButton_IMNormal", "QRadioButton", Normal,
        ":/im/images/chat/radiobutton_unchecked.svg");
    row("QRadioButton_IMNormal", "QRadioButton", Checked,
        ":/im/images/chat/radiobutton_checked.svg");
    row("QRadioButton_IMNormal", "QRadioButton", Disabled,
        ":/im/images/chat/radiobutton_unchecked_disabled.svg");
    row("QRadioButton_IMNormal", "QRadioButton", Checked | Disabled,
        ":/im/images/chat/radiobutton_checked_disabled.svg");
    row("QRadioButton_IMNormal", "QCheckBox", Checked, ":/im/images/chat/radiobutton_checked.svg",
        false);
    row("QCheckBox_IMNormal", "QRadioButton", Checked, ":/im/images/chat/radiobutton_checked.svg",
        false);
}

void tst_CatalogueInputs::pictures()
{
    QFETCH(QString, style);
    QFETCH(QString, type);
    QFETCH(int, state);
    QFETCH(QString, picture);
    QFETCH(bool, shown);

    const QColor colour = pictureColour(picture);
    // Without this check a row that expects no picture could pass just because the picture does
    // not exist and its colour is unknown.
    QVERIFY2(colour.isValid(), qPrintable(picture + QLatin1String(" is not registered")));
    const Stage stage(type, style, state);
    QCOMPARE(shows(stage.render(), colour), shown);
}

void tst_CatalogueInputs::dropDownWidth_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QByteArrayList>("switches");
    QTest::addColumn<int>("width"); // 0: the width a combo box has without any name

    auto row = [](const char *style, const QByteArrayList &switches, int width) {
        QTest::newRow(QByteArray(style) + ' ' + switches.join('+'))
            << QString::fromLatin1(style) << switches << width;
    };
    row("ComboBox_ComboBoxNum", newerSwitch, 18);
    // The drop-down rules of these two test the newer switch, their base rule the older one. The
    // engine sizes the drop-down button from the style sheet only when the combo box's own rule
    // replaces the native frame, so the client sets both switches.
    row("ComboBox_HomeworkMicroList", bothSwitches, 18);
    row("ComboBox_LmsMaxSeatNum", bothSwitches, 18);
    // With just the newer switch the base rule does not match, so the button must keep the width
    // of an unnamed combo box. The 0 makes dropDownWidth() measure that width instead of comparing
    // with a fixed number that depends on the platform's style.
    row("ComboBox_LmsMaxSeatNum", newerSwitch, 0);
    row("ComboBox_ComboBoxGrayBorder", newerSwitch, 22);
    row("QComboBox_IMNormalInput", newerSwitch, 22);
    row("QComboBox_TransBgAndNoneBorder", newerSwitch, 22);
    row("IM_GrayBgQComboBox", newerSwitch, 22);
}

void tst_CatalogueInputs::dropDownWidth()
{
    QFETCH(QString, style);
    QFETCH(QByteArrayList, switches);
    QFETCH(int, width);

    // Asks the widget's style for the rectangle of the arrow button instead of searching for it in
    // pixels. initFrom() fills in the rectangle and state from the widget; the option must be a
    // combo-box one, or the style could not work out the sub-control.
    auto arrowWidth = [](QComboBox *combo) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.subControls = QStyle::SC_All;
        return combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo)
            .width();
    };
    if (width == 0) {
        const Stage plain(QStringLiteral("QComboBox"), QString(), Normal);
        width = arrowWidth(static_cast<QComboBox *>(plain.widget));
        // Guards the meaning of the row: if the unnamed width happened to be 18 or 22, a rule that
        // wrongly took effect could not be told from one that did not.
        QVERIFY(width != 18 && width != 22);
    }
    const Stage stage(QStringLiteral("QComboBox"), style, Normal, switches);
    QCOMPARE(arrowWidth(static_cast<QComboBox *>(stage.widget)), width);
}

void tst_CatalogueInputs::popupListFrame_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("frame");

    QTest::newRow("ComboBox_ComboBoxNum") << "ComboBox_ComboBoxNum" << 0;
    QTest::newRow("QComboBox_IMNormalInput") << "QComboBox_IMNormalInput" << 0;
    QTest::newRow("ComboBox_ComboBoxGrayBorder") << "ComboBox_ComboBoxGrayBorder" << 1;
}

// The pop-up list of the combo box, open: its frame is the border of its rule.
void tst_CatalogueInputs::popupListFrame()
{
    QFETCH(QString, style);
    QFETCH(int, frame);

    const Stage stage(QStringLiteral("QComboBox"), style, Open);
    QAbstractItemView *view = static_cast<QComboBox *>(stage.widget)->view();
    // The pop-up may take a moment to appear, so its visibility is polled before the frame is
    // read.
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(view->frameWidth(), frame);
}

void tst_CatalogueInputs::classroomScrollBars_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QColor>("track");
    QTest::addColumn<QColor>("handle");

    QTest::newRow("classroom area")
        << "QScrollArea_ClassRoomNormal" << QColor(0x2F, 0x2F, 0x2F) << QColor(145, 145, 145);
    // Elsewhere the transparent track shows the area's own ground, with the light handle.
    QTest::newRow("plain area") << "QScrollArea_TransBgAndNoneBorder" << hostColour
                                << QColor(0xE5, 0xE5, 0xE5);
}

void tst_CatalogueInputs::classroomScrollBars()
{
    QFETCH(QString, style);
    QFETCH(QColor, track);
    QFETCH(QColor, handle);

    Stage stage(QStringLiteral("QScrollArea"), style, Normal);
    auto *area = static_cast<QScrollArea *>(stage.widget);
    // The host grows with the area and keeps the margin of 10 pixels: 10 + 200 + 10 = 220. It has
    // to, because render() grabs the host and anything beyond its edge would be missing from the
    // image.
    area->resize(160, 200);
    stage.host->resize(180, 220);
    auto *content = new QWidget;
    // The content is 1000 pixels high in an area of 200, so there is something to scroll and the
    // handle fills about a fifth of the track, leaving free track to probe. At 100 pixels wide it
    // also fits beside the vertical bar. The area takes ownership of it in setWidget().
    content->setFixedSize(100, 1000);
    area->setWidget(content);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QScrollBar *bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    // The engine keeps the sub-control rules of a scroll bar from the time the area was built,
    // before it had its style name; applying the theme again polishes every widget anew, as it
    // does for the screens that exist when the client changes the theme.
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    QCOMPARE(bar->width(), 10);

    const QImage image = stage.render();
    QStyleOptionSlider option;
    // The option is filled by hand because the bar's own initStyleOption() is protected. Range,
    // page step and position decide the size and place of the handle, so they must mirror the bar,
    // or the rectangle would not match what was painted.
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    const QRect handleRect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                          QStyle::SC_ScrollBarSlider, bar);
    // An empty rectangle has no meaningful centre, and the probe below would then read some
    // unrelated pixel.
    QVERIFY(!handleRect.isEmpty());
    auto at = [&](const QPoint &p) { return image.pixelColor(bar->mapTo(stage.host.data(), p)); };
    const QColor handleActual = at(handleRect.center());
    QVERIFY2(near(handleActual, handle), mismatch(handleActual, handle));
    // Below the handle, in the track.
    const QColor trackActual = at(QPoint(bar->width() / 2, bar->height() - 5));
    QVERIFY2(near(trackActual, track), mismatch(trackActual, track));
}

// The lightest pixel in a rectangle of an image: the colour of the text drawn there.
static QColor lightest(const QImage &image, const QRect &rect)
{
    // Starting from black makes the first lighter pixel win. The method fits light text on a
    // darker ground: smoothed edges of the letters are mixtures and come out darker than the full
    // text colour. The loops include right() and bottom(), which in a QRect are the last pixels
    // inside.
    QColor result(Qt::black);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() > result.lightness())
                result = c;
        }
    }
    return result;
}

// The classroom menu: a dark ground with grey item text, the selected item lighter with white text.
void tst_CatalogueInputs::menuInClassroom()
{
    QMenu menu;
    menu.setProperty(styleProperty, QStringLiteral("QMenu_NormalInClassroom"));
    QAction *selected = menu.addAction(QStringLiteral("first item"));
    QAction *other = menu.addAction(QStringLiteral("second item"));
    // The menu is never shown, so polishing has to be asked for. It comes after the style name is
    // set, so that the rules for that name are the ones applied.
    menu.ensurePolished();
    menu.setActiveAction(selected);
    const QImage image = menu.grab().toImage();
    const QRect selectedRect = menu.actionGeometry(selected);
    const QRect otherRect = menu.actionGeometry(other);
    QVERIFY(otherRect.height() >= 25);

    // Reads 3 pixels inside the right edge at half height, to the right of the short item texts,
    // so the item's ground is found and not a letter.
    auto ground
        = [&](const QRect &rect) { return image.pixelColor(rect.right() - 3, rect.center().y()); };
    QVERIFY2(near(ground(selectedRect), QColor(0x4C, 0x4C, 0x4C)),
             qPrintable(describe(ground(selectedRect))));
    QVERIFY2(near(ground(otherRect), QColor(0x3F, 0x3F, 0x3F)),
             qPrintable(describe(ground(otherRect))));
    QVERIFY2(near(lightest(image, selectedRect), QColor(0xFF, 0xFF, 0xFF)),
             qPrintable(describe(lightest(image, selectedRect))));
    QVERIFY2(near(lightest(image, otherRect), QColor(0xB0, 0xB0, 0xB0)),
             qPrintable(describe(lightest(image, otherRect))));
}

// Both tab bars draw the current tab with a green underline and the others with a white one.
void tst_CatalogueInputs::tabUnderlines()
{
    const QColor green(0x00, 0x92, 0x65);
    const QColor white(0xFF, 0xFF, 0xFF);
    {
        QWidget host;
        // With this attribute the widget goes through show(), with polishing and layout, but no
        // window appears on the screen.
        host.setAttribute(Qt::WA_DontShowOnScreen);
        host.resize(300, 60);
        auto *bar = new QTabBar(&host);
        bar->setProperty(styleProperty, QStringLiteral("QTabBar_IMNormal"));
        bar->addTab(QStringLiteral("current"));
        bar->addTab(QStringLiteral("other"));
        bar->setCurrentIndex(0);
        bar->move(10, 10);
        // The bar is in no layout, so it has to be given its size once the tabs have been added.
        // Otherwise tabs could be cut off and the probe would miss the underline.
        bar->adjustSize();
        host.show();
        const QImage image = host.grab().toImage();
        auto underline = [&](int index) {
            // The probe is the bottom pixel row of the tab at its middle. mapTo() adds the bar's
            // offset of (10, 10) in the host.
            const QRect tab = bar->tabRect(index);
            return image.pixelColor(bar->mapTo(&host, QPoint(tab.center().x(), tab.bottom())));
        };
        QVERIFY2(near(underline(0), green), qPrintable(describe(underline(0))));
        QVERIFY2(near(underline(1), white), qPrintable(describe(underline(1))));
    }
    {
        TavTabBar host;
        host.setAttribute(Qt::WA_DontShowOnScreen);
        host.resize(300, 60);
        QLabel *tabs[2];
        for (int i = 0; i < 2; ++i) {
            tabs[i] = new QLabel(QStringLiteral("tab"), &host);
            tabs[i]->setObjectName(QStringLiteral("tab"));
            // The labels share object name, text and size, so this property is what sets the
            // current tab apart for the rules. It holds the text "true" or "false" and, like the
            // object name, is set before the host is shown and polished.
            tabs[i]->setProperty("Checked", i == 0 ? "true" : "false");
            tabs[i]->setGeometry(10 + 100 * i, 10, 80, 30);
        }
        host.show();
        const QImage image = host.grab().toImage();
        // The labels are 80 by 30, so row 29 is the last one, where the underline is. Column 70
        // lies near the right end, clear of the short text. For the second label, placed at x =
        // 110, the image is read at (180, 39).
        auto underline
            = [&](int i) { return image.pixelColor(tabs[i]->mapTo(&host, QPoint(70, 29))); };
        QVERIFY2(near(underline(0), green), qPrintable(describe(underline(0))));
        QVERIFY2(near(underline(1), white), qPrintable(describe(underline(1))));
        // The text colour follows the tab state as well: green for the current tab, the dark
        // 232323 for the other. It is read from the palette and so compared exactly.
        QCOMPARE(tabs[0]->palette().color(QPalette::WindowText), green);
        QCOMPARE(tabs[1]->palette().color(QPalette::WindowText), QColor(0x23, 0x23, 0x23));
    }
}

// The two client classes take values from "qproperty-" declarations.
void tst_CatalogueInputs::declaredProperties()
{
    TavTabBar bar;
    // The engine writes "qproperty-" values while it polishes a widget, which normally happens at
    // the first show. Asking for it here keeps the widget off the screen, and before this call the
    // fields still hold their start values.
    bar.ensurePolished();
    QCOMPARE(bar.m_spacing, 24);
    QCOMPARE(bar.m_rightMargin, 10);

    TavStyledHelperWidget helper;
    helper.ensurePolished();
    QCOMPARE(helper.m_normalBgColor, QColor(255, 255, 255));
    QCOMPARE(helper.m_normalColor, QColor(0x99, 0x99, 0x99));
    QCOMPARE(helper.m_hoverBgColor, QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(helper.m_hoverColor, QColor(0x99, 0x99, 0x99));
    QCOMPARE(helper.m_selectBgColor, QColor(0xE7, 0xE7, 0xE7));
    QCOMPARE(helper.m_selectColor, QColor(0x99, 0x99, 0x99));
}

// Supplies main(), which creates the QApplication that the widgets need and runs the test slots.
// The .moc include after it is needed because classes with Q_OBJECT are defined in this source
// file and not in a header.
QTEST_MAIN(tst_CatalogueInputs)
#include "tst_catalogue_inputs.moc"
