// SPDX-License-Identifier: LGPL-2.1-or-later
// The container looks of the style catalogue (the QWidget section of GeneratedStyle_Morvela.qss),
// installed through the skin object and rendered by Qt's style-sheet engine.

#include "colourprobe.h"
#include "tavskin.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QStyle>
#include <QtTest>

#include <memory>

// Renders widgets that carry catalogue style names and compares the resulting pixels, or a frame's
// margins, with expected values. initTestCase installs the application-wide stylesheet that the
// later tests rely on. The colour tests build a Stage, which names, places and shows a widget,
// check isReady() and then sample colours from a fresh grab. The inset test polishes a ShadowFrame
// without showing it and reads its geometry. A style name has to be set before the widget is
// polished, because the stylesheet picks its rules by that property.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Name of the dynamic property that the catalogue's attribute selectors compare, as in
// QWidget[PropertyStyle_Morvela='...']. It must match the spelling in the stylesheet exactly, or
// no rule applies.
const char *const StyleSwitch = "PropertyStyle_Morvela";

// What the host paints where a widget leaves its ground unpainted.
const QColor HostColor(255, 0, 255);

// Decides whether Stage shows a widget by itself or inside the host. A further window class has to
// be added both here and in createWidget().
bool isWindowClass(const QString &type)
{
    return type == QLatin1String("QDialog") || type == QLatin1String("QMainWindow");
}

// Gives the caller ownership of a parentless widget, or nullptr for a class name it doesn't know.
// Stage turns that null into isReady() == false, so a mistyped type in a data row fails the test
// instead of crashing it.
QWidget *createWidget(const QString &type)
{
    if (type == QLatin1String("QWidget"))
        return new QWidget;
    if (type == QLatin1String("QDialog"))
        return new QDialog;
    if (type == QLatin1String("QMainWindow"))
        return new QMainWindow;
    if (type == QLatin1String("QLabel"))
        return new QLabel;
    return nullptr;
}

// A widget of a given class carrying a style name, shown and rendered. Dialogs and main windows
// are windows of their own, as in the client; every other widget stands inside a magenta host so
// that what it leaves unpainted shows as the host's colour.
class Stage
{
public:
    // Finishes all styling and placement before show(), so that the first polish already sees the
    // style name and the final parent.
    Stage(const QString &type, const QString &styleName, QSize size = QSize(60, 30))
        : m_widget(createWidget(type))
    {
        // m_window stays null and m_exposed false here, which is why callers must check isReady()
        // before they sample a colour.
        if (!m_widget)
            return;
        // The client's own widget classes must ask for a style-sheet ground; plain QWidget too.
        m_widget->setAttribute(Qt::WA_StyledBackground);
        // Must precede show(): Qt doesn't re-evaluate property selectors by itself when a property
        // changes on a widget that is already polished.
        m_widget->setProperty(StyleSwitch, styleName);
        if (isWindowClass(type)) {
            m_widget->resize(size);
            m_window = m_widget.get();
        } else {
            // The host is coloured through its palette, because a stylesheet set on it would also
            // cascade to the widget under test.
            m_host.setAutoFillBackground(true);
            QPalette palette = m_host.palette();
            palette.setColor(QPalette::Window, HostColor);
            m_host.setPalette(palette);
            // Leaves a 10-pixel magenta margin on all four sides: a 60x30 widget sits at (10, 10)
            // in an 80x50 host.
            m_host.resize(size + QSize(20, 20));
            // Has to happen before the host is shown, since a child added to a visible parent
            // stays hidden until it is shown itself. The geometry comes afterwards because it is
            // relative to the new parent.
            m_widget->setParent(&m_host);
            m_widget->setGeometry(QRect(QPoint(10, 10), size));
            m_window = &m_host;
        }
        m_window->show();
        m_exposed = QTest::qWaitForWindowExposed(m_window);
    }

    bool isReady() const { return m_widget && m_exposed; }
    QWidget *widget() const { return m_widget.get(); }
    QWidget *window() const { return m_window; }

    // The colour at p in the widget's own coordinates, freshly rendered.
    QColor colorAt(QPoint p) const
    {
        // Grabs the whole window, not just the widget, so that translucent or unpainted areas come
        // out blended with the host. Each call renders again, so state changed after construction,
        // such as hover or disabled, is picked up. The mapped position serves directly as a pixel
        // index, which presumes a device pixel ratio of 1.
        const QImage image = m_window->grab().toImage();
        return image.pixelColor(m_widget->mapTo(m_window, p));
    }
    // For the default 60x30 size this samples (29, 14), well away from borders and rounded
    // corners.
    QColor centre() const { return colorAt(m_widget->rect().center()); }
    // Samples at half the width, where corner rounding has no effect; y counts down from the
    // outermost pixel row, which is 0.
    QColor topEdge(int y) const { return colorAt(QPoint(m_widget->width() / 2, y)); }

private:
    // Declared before m_widget so that it is destroyed after it. The widget then detaches from its
    // parent as it dies; in the reverse order the host would delete its child first and the
    // unique_ptr would delete it again.
    QWidget m_host;
    std::unique_ptr<QWidget> m_widget;
    // Not owned: points to m_host for embedded widgets and to m_widget itself for dialogs and main
    // windows.
    QWidget *m_window = nullptr;
    bool m_exposed = false;
};

} // namespace

// Declares the property that the dialog shadow writes, as the client's shadow frames do.
class ShadowFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString borderMargins READ borderMargins WRITE setBorderMargins)
public:
    QString borderMargins() const { return m_borderMargins; }
    // Called through Qt's property system while the frame is polished, if a matching rule assigns
    // the property. Without such a rule the string stays empty, and shadowContentInset() relies on
    // that.
    void setBorderMargins(const QString &margins) { m_borderMargins = margins; }

private:
    QString m_borderMargins;
};

// Qt Test runs initTestCase() first, then calls each test slot once per row of the _data slot that
// shares its name.
class tst_CatalogueContainers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void ground_data();
    void ground();
    void styleNameNeedsItsType_data();
    void styleNameNeedsItsType();
    void inputFrameStates_data();
    void inputFrameStates();
    void recordingOption_data();
    void recordingOption();
    void shadowContentInset_data();
    void shadowContentInset();
    void grayShadowBorderImage_data();
    void grayShadowBorderImage();
};

// A failure here makes Qt Test skip the remaining tests. That matters because rows expecting the
// bare host colour could pass with no stylesheet loaded at all.
void tst_CatalogueContainers::initTestCase()
{
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    // Looks for one known selector in the sheet, to tell a theme that was applied without the
    // catalogue from a look that renders wrongly.
    QVERIFY2(qApp->styleSheet().contains(
                 QLatin1String("QWidget[PropertyStyle_Morvela='QWidget_NormalWhiteBg']")),
             "the application-wide stylesheet does not hold the style catalogue");
}

void tst_CatalogueContainers::ground_data()
{
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QColor>("color");

    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor transparent(0, 0, 0, 0);
    // The style name doubles as the row's tag, so a failure report names the look directly.
    auto row = [](const char *name, const char *type, const QColor &color) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(type) << color;
    };

    // Input frames
    row("QWidget_Input", "QWidget", QColor(0xF9, 0xFA, 0xFB));
    row("QWidget_Input_6.0", "QWidget", white);
    row("QWidget_Input_Focus_6.0", "QWidget", white);
    row("QWidget_GrayBgInput", "QWidget", QColor(0xF4, 0xF6, 0xF8));
    row("QWidget_MainColorBorder_morvela", "QWidget", white);
    row("QWidget_Input_Error", "QWidget", white);
    row("QWidget_CreateClassGrayBorder", "QWidget", white);
    // Image grounds with a colour of their own
    row("QWidget_BorderImage_GrayBg", "QWidget", white);
    // The type has to fit the class the selector tests, so the QDialog_ and QMainWindow_ looks get
    // windows of those classes.
    row("QDialog_BorderImage_GrayBg", "QDialog", white);
    row("QMainWindow_BorderImage_GrayBg", "QMainWindow", white);
    // Plain light frames and fills
    row("QWidget_GrayBorder", "QWidget", white);
    row("QWidget_MainColorBorder", "QWidget", white);
    row("QWidget_LeftSpliter", "QWidget", white);
    row("QWidget_NormalWhiteBg_NoneBorder", "QWidget", white);
    row("QWidget_NormalWhiteBg_NoneBorder2", "QWidget", white);
    row("QWidget_HomeworkCenterMainWidget", "QWidget", white);
    row("QWidget_LmsSeatNumPopupCenterMainWidget", "QWidget", white);
    row("QWidget_NormalWhiteBg_NoneBorder3", "QWidget", white);
    row("QWidget_NormalWhiteBg_NoneBorderLMS", "QWidget", white);
    row("QWidget_NormalWhiteBg_GrayBorder", "QWidget", white);
    row("QWidget_NormalWhiteBg", "QWidget", white);
    row("QDialog_NormalWhiteBg", "QDialog", white);
    row("QMainWindow_NormalWhiteBg", "QMainWindow", white);
    row("QWidget_NormalWhiteBg2", "QWidget", white);
    row("QWidget_NormalWhiteBg3", "QWidget", white);
    row("QWidget_NormalTipBg", "QWidget", QColor(0x4E, 0xE0, 0x6E));
    // Alpha 0 means that the look paints no ground, so the expected pixel is the plain host
    // colour.
    row("QWidget_TransBgAndNoneBorder", "QWidget", transparent);
    row("QWidget_TransBgAndNoneBorder2", "QWidget", QColor(255, 255, 255, 5));
    row("QWidget_GrayColor", "QWidget", QColor(67, 69, 85));
    // Classroom looks on dark ground
    row("QWidget_ClockItem", "QWidget", QColor(0x36, 0x36, 0x36));
    row("QWidget_ClockItemTop", "QWidget", QColor(0x36, 0x36, 0x36));
    row("QWidget_ClockItemBottom", "QWidget", QColor(0x36, 0x36, 0x36));
    row("QWidget_ClassRoomNormal", "QWidget", transparent);
    row("QWidget_WindowTitle", "QWidget", QColor(68, 70, 85));
    row("QWidget_GrayBackground", "QWidget", QColor(0xE2, 0xE2, 0xE2));
    row("QWidget_ClassroomNormalBgWidget", "QWidget", QColor(0x3D, 0x3D, 0x3D));
    row("QWidget_ClassroomNormalBgWidget2", "QWidget", QColor(0x2F, 0x2F, 0x2F));
    row("QWidget_AppSharedNormalBgWidget", "QWidget", QColor(0x2F, 0x2F, 0x2F));
    row("QWidget_QASelectItem", "QWidget", QColor(0x2F, 0x2F, 0x2F));
    row("QWidget_TimerClockTranslate", "QWidget", QColor(0, 0, 0, 115));
    // Other containers
    row("QWidget_LessonInfoWidget", "QWidget", QColor(0xFC, 0xFC, 0xFC));
    row("QWidget_CourseDetailWidget", "QWidget", QColor(0xF5, 0xF5, 0xF5));
    row("QWidget_GreenMainColorBg", "QWidget", QColor(0x00, 0x92, 0x65));
    row("QWidget_LoginBottomBg", "QWidget", QColor(0xFB, 0xFC, 0xFC));
    row("QWidget_ClassroomMicToolTip", "QWidget", QColor(0x32, 0x32, 0x32));
    row("QWidget_WeChatToolTip", "QWidget", white);
    row("QWidget_WeChatToolTip2", "QWidget", QColor(0, 146, 101, 16));
    // The divider looks are tested on a QLabel despite their QWidget_ prefix;
    // styleNameNeedsItsType() checks that a plain QWidget gets nothing from QWidget_SplitLine4.
    row("QWidget_SplitLine", "QLabel", QColor(0xD8, 0xD8, 0xD8));
    row("QWidget_SplitLine2", "QLabel", QColor(0xEB, 0xEB, 0xEB));
    row("QWidget_SplitLine3", "QLabel", QColor(0xE8, 0xE8, 0xE8));
    row("QWidget_SplitLine4", "QLabel", QColor(0xF2, 0xF2, 0xF2));
}

// The ground colour of each look; translucent grounds show the host through them, with alpha
// above 1 counted out of 255.
void tst_CatalogueContainers::ground()
{
    QFETCH(QString, styleName);
    QFETCH(QString, type);
    QFETCH(QColor, color);

    const Stage stage(type, styleName);
    QVERIFY(stage.isReady());
    if (isWindowClass(type))
        QCOMPARE(color.alpha(), 255); // a window has nothing behind it to show
    // Opaque colours come through unchanged. For black with alpha 115 over magenta, red and blue
    // keep 140/255 of the host's 255, so the pixel should be about (140, 0, 140).
    const QColor expected = over(color, HostColor);
    const QColor actual = stage.centre();
    QVERIFY2(near(actual, expected), mismatch(actual, expected));
}

void tst_CatalogueContainers::styleNameNeedsItsType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("styleName");
    // True expects the white ground, false the untouched host. Rows with false need a type that
    // Stage embeds, because a dialog or main window has no magenta host behind it.
    QTest::addColumn<bool>("white");

    QTest::newRow("dialog with the widget look") << "QDialog"
                                                 << "QWidget_NormalWhiteBg" << true;
    QTest::newRow("main window with the widget look") << "QMainWindow"
                                                      << "QWidget_NormalWhiteBg" << true;
    // QLabel, like QDialog and QMainWindow, derives from QWidget, and a type selector also matches
    // subclasses. The rows below try the opposite direction, where the widget isn't an instance of
    // the selector's class.
    QTest::newRow("label with the widget look") << "QLabel"
                                                << "QWidget_NormalWhiteBg" << true;
    QTest::newRow("widget with the dialog look") << "QWidget"
                                                 << "QDialog_NormalWhiteBg" << false;
    QTest::newRow("widget with the main-window look") << "QWidget"
                                                      << "QMainWindow_NormalWhiteBg" << false;
    QTest::newRow("label with the dialog look") << "QLabel"
                                                << "QDialog_NormalWhiteBg" << false;
    QTest::newRow("widget with the divider look") << "QWidget"
                                                  << "QWidget_SplitLine4" << false;
    // Attribute values are compared with case, so a lower-case name matches no rule.
    QTest::newRow("name in other case") << "QWidget"
                                        << "qwidget_normalwhitebg" << false;
}

// A style name works on the class its selector tests and on subclasses, nowhere else.
void tst_CatalogueContainers::styleNameNeedsItsType()
{
    QFETCH(QString, type);
    QFETCH(QString, styleName);
    QFETCH(bool, white);

    const Stage stage(type, styleName);
    QVERIFY(stage.isReady());
    const QColor expected = white ? QColor(Qt::white) : HostColor;
    const QColor actual = stage.centre();
    QVERIFY2(near(actual, expected), mismatch(actual, expected));
}

enum class InputState { Normal, Hovered, Focused };
// Needed for addColumn and QFETCH to carry the enum through QVariant.
Q_DECLARE_METATYPE(InputState)

void tst_CatalogueContainers::inputFrameStates_data()
{
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<InputState>("state");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("edge");

    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor gray(0xF9, 0xFA, 0xFB);
    // Equal ground and edge colours mean that no border stands out from the ground in this state.
    QTest::newRow("input") << "QWidget_Input" << InputState::Normal << gray << gray;
    QTest::newRow("input hovered")
        << "QWidget_Input" << InputState::Hovered << white << QColor(0xD3, 0xD3, 0xD3);
    // Expects the same colours as the normal row, which shows that focus leaves this look alone.
    QTest::newRow("input focused") << "QWidget_Input" << InputState::Focused << gray << gray;
    QTest::newRow("6.0") << "QWidget_Input_6.0" << InputState::Normal << white
                         << QColor(0xE6, 0xE6, 0xE6);
    QTest::newRow("6.0 hovered") << "QWidget_Input_6.0" << InputState::Hovered << white
                                 << QColor(0xBB, 0xBB, 0xBB);
    QTest::newRow("6.0 focused") << "QWidget_Input_6.0" << InputState::Focused << white
                                 << QColor(0xE6, 0xE6, 0xE6);
    QTest::newRow("6.0 focus look")
        << "QWidget_Input_Focus_6.0" << InputState::Normal << white << QColor(0x1A, 0x1A, 0x1A);
    const QColor grayInput(0xF4, 0xF6, 0xF8);
    QTest::newRow("gray") << "QWidget_GrayBgInput" << InputState::Normal << grayInput << grayInput;
    QTest::newRow("gray hovered") << "QWidget_GrayBgInput" << InputState::Hovered << white
                                  << QColor(0xD3, 0xD3, 0xD3);
    QTest::newRow("error") << "QWidget_Input_Error" << InputState::Normal << white
                           << QColor(0xDF, 0x3B, 0x08);
}

// Hovering changes ground and border; focus changes nothing: the focused look of the 6.0 frame
// is a style name of its own.
void tst_CatalogueContainers::inputFrameStates()
{
    QFETCH(QString, styleName);
    QFETCH(InputState, state);
    QFETCH(QColor, ground);
    QFETCH(QColor, edge);

    const Stage stage(QStringLiteral("QWidget"), styleName);
    QVERIFY(stage.isReady());
    QWidget *input = stage.widget();
    if (state == InputState::Hovered) {
        // Sets the flag that QWidget::underMouse() reports and from which Qt derives the hover
        // state, so the real cursor needn't be moved. The next grab paints with it.
        input->setAttribute(Qt::WA_UnderMouse);
    } else if (state == InputState::Focused) {
        input->setFocusPolicy(Qt::StrongFocus);
        stage.window()->activateWindow();
        // A widget gains focus only in an active window, and activation arrives asynchronously, so
        // both are awaited before any sampling.
        QVERIFY(QTest::qWaitForWindowActive(stage.window()));
        input->setFocus();
        QTRY_VERIFY(input->hasFocus());
    }
    QColor actual = stage.centre();
    QVERIFY2(near(actual, ground), "ground: " + mismatch(actual, ground));
    actual = stage.topEdge(0);
    QVERIFY2(near(actual, edge), "edge: " + mismatch(actual, edge));
}

void tst_CatalogueContainers::recordingOption_data()
{
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<int>("borderWidth");

    const QColor green(0x00, 0x92, 0x65);
    const QColor disabled(241, 241, 241);
    QTest::newRow("selected") << "QWidget_RecordClassSelected" << true << green << 2;
    QTest::newRow("selected, disabled") << "QWidget_RecordClassSelected" << false << disabled << 2;
    QTest::newRow("unselected") << "QWidget_RecordClassUnSelected" << true
                                << QColor(0xD3, 0xD3, 0xD3) << 1;
    // The disabled border is 2 pixels wide although the enabled one is 1, so disabling this look
    // changes width as well as colour.
    QTest::newRow("unselected, disabled")
        << "QWidget_RecordClassUnSelected" << false << disabled << 2;
}

// The disabled rule replaces only the border: the ground stays transparent and the corners keep
// the 4-pixel radius of the base rule.
void tst_CatalogueContainers::recordingOption()
{
    QFETCH(QString, styleName);
    QFETCH(bool, enabled);
    QFETCH(QColor, border);
    QFETCH(int, borderWidth);

    const Stage stage(QStringLiteral("QWidget"), styleName);
    QVERIFY(stage.isReady());
    stage.widget()->setEnabled(enabled);
    // Together with the check after the loop this pins the exact width: for 2, rows 0 and 1 must
    // show the border and row 2 the host.
    for (int y = 0; y < borderWidth; ++y) {
        const QColor actual = stage.topEdge(y);
        QVERIFY2(near(actual, border), QByteArray::number(y) + ": " + mismatch(actual, border));
    }
    QColor actual = stage.topEdge(borderWidth);
    QVERIFY2(near(actual, HostColor), "inside the border: " + mismatch(actual, HostColor));
    actual = stage.centre();
    QVERIFY2(near(actual, HostColor), "ground: " + mismatch(actual, HostColor));
    // With a radius of 4 the arc's centre is at (4, 4), about 4.9 pixels from the middle of this
    // pixel, so it lies outside the curve and shows the host. A square corner would show the
    // border colour.
    actual = stage.colorAt(QPoint(0, 0));
    QVERIFY2(near(actual, HostColor), "rounded corner: " + mismatch(actual, HostColor));
}

void tst_CatalogueContainers::shadowContentInset_data()
{
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QMargins>("inset");

    // border width minus padding, as left, top, right, bottom
    QTest::newRow("menu shadow") << "QWidget_Shadow_140X60" << QMargins(15, 5, 15, 24);
    QTest::newRow("recorder pop-up")
        << "QWidget_HomeworkPopupShadowStyle" << QMargins(15, 5, 15, 24);
    QTest::newRow("drop-down list") << "QWidget_ImShadowStyle2" << QMargins(15, 5, 15, 24);
    QTest::newRow("dialog shadow") << "QWidget_ImShadowStyle3" << QMargins(20, 20, 20, 20);
}

// The negative padding pulls a frame's content back over the inner part of the shadow; the dialog
// shadow also hands its inset to the widget's borderMargins property.
void tst_CatalogueContainers::shadowContentInset()
{
    QFETCH(QString, styleName);
    QFETCH(QMargins, inset);

    ShadowFrame frame;
    frame.setProperty(StyleSwitch, styleName);
    frame.resize(200, 150);
    // Applies the stylesheet without showing the frame; the style name must already be set by
    // then.
    frame.ensurePolished();
    QCOMPARE(frame.contentsMargins(), inset);
    // With insets 15, 5, 15, 24 the content starts at (15, 5) and measures 170x121; with 20 on all
    // sides it measures 160x110.
    QCOMPARE(frame.contentsRect(), QRect(0, 0, 200, 150).marginsRemoved(inset));

    if (styleName == QLatin1String("QWidget_ImShadowStyle3")) {
        // Qt hands a declared string property the first of the four lengths.
        QCOMPARE(frame.borderMargins(), QStringLiteral("20px"));
        // Strips the "px" suffix and ties the property to the measured inset, so that the two
        // can't drift apart unnoticed.
        QCOMPARE(frame.borderMargins().chopped(2).toInt(), inset.left());
    } else {
        // The other shadow looks must leave the property untouched.
        QVERIFY(frame.borderMargins().isEmpty());
    }
}

void tst_CatalogueContainers::grayShadowBorderImage_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("styleName");

    QTest::newRow("main window") << "QMainWindow"
                                 << "QMainWindow_BorderImage_GrayBg";
    QTest::newRow("dialog") << "QDialog"
                            << "QDialog_BorderImage_GrayBg";
    QTest::newRow("widget") << "QWidget"
                            << "QWidget_BorderImage_GrayBg";
}

// ":/Images/shadow.png" is a red ring four pixels wide in this test: the look draws it as a
// 4-pixel border around a white centre.
void tst_CatalogueContainers::grayShadowBorderImage()
{
    QFETCH(QString, type);
    QFETCH(QString, styleName);

    // At 80x80 the pixels run from 0 to 79, so a 4-pixel border covers 0 to 3 and 76 to 79, and
    // white fills 4 to 75.
    const Stage stage(type, styleName, QSize(80, 80));
    QVERIFY(stage.isReady());
    const QColor red(0xFF, 0x00, 0x00);
    const QColor white(0xFF, 0xFF, 0xFF);
    struct Probe
    {
        QPoint point;
        QColor color;
    };
    // Probes sit on both sides of each border's inner edge, such as x = 3 and 4 on the left, so a
    // border one pixel too thin or too thick fails. Two opposite corners check that the ring
    // closes there.
    const Probe probes[] = {
        {{0, 40}, red},    {{3, 40}, red},    {{4, 40}, white}, {{76, 40}, red}, {{75, 40}, white},
        {{40, 0}, red},    {{40, 3}, red},    {{40, 4}, white}, {{40, 79}, red}, {{40, 76}, red},
        {{40, 75}, white}, {{40, 40}, white}, {{0, 0}, red},    {{79, 79}, red},
    };
    for (const Probe &probe : probes) {
        const QColor actual = stage.colorAt(probe.point);
        QVERIFY2(near(actual, probe.color),
                 QStringLiteral("(%1, %2): ").arg(probe.point.x()).arg(probe.point.y()).toLatin1()
                     + mismatch(actual, probe.color));
    }
}

// Supplies main() with a QApplication, which widgets need. The .moc include that follows is
// required because the Q_OBJECT classes are defined in a source file, not a header.
QTEST_MAIN(tst_CatalogueContainers)

#include "tst_catalogue_containers.moc"
