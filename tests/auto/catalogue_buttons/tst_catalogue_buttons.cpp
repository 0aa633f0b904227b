// SPDX-License-Identifier: LGPL-2.1-or-later
// Label and button looks of the style catalogue, as Qt's style-sheet engine applies them once the
// theme is installed: grounds and pictures read from rendered pixels, text colours and fonts from
// the polished widgets.

#include "colourprobe.h"
#include "qtversions.h"
#include "tavskin.h"
#include "widgetstate.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

// The client's title-bar class; selectors name it by its class name.
class TitleBarView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace {

// Dynamic property that carries a look's name. Qt's style sheets test property selectors while a
// widget is being polished and don't notice a later change by themselves, so Probe sets it
// straight after creating the widget, before anything here polishes or draws it.
const char *const styleProperty = "PropertyStyle_Morvela";
// The margin keeps the host's own ground visible around the widget: groundPixel() reads (2, 2),
// which the widget must not cover. An offset of 2 or less would make it read the widget instead.
const QPoint probeOffset(10, 10);
const QSize probeSize(120, 40);

// A widget of the given kind inside a top-level host with a flat grey ground. "closeBtn" builds the
// close button of a TitleBarView inside a window named "createClassTopWindow", "otherCloseBtn" the
// same inside a window of another name.
struct Probe
{
    // Owns the whole tree. The title bar, the widget under test and whatever a test parents to the
    // host are deleted with it, so `widget` is a plain pointer that must not be deleted or used
    // after the Probe is gone.
    QScopedPointer<QWidget> host;
    QWidget *widget = nullptr;

    // Builds the tree from the outside in: host, optional title bar, widget, look, geometry,
    // state. Object names, parents and the property are what selectors match on, so they are in
    // place before a test polishes or renders the widget. Nothing is shown; a test that needs a
    // real window calls show() on the host itself.
    Probe(const QString &type, const QString &style, int state)
        : host(new QWidget)
    {
        // 120 x 40 plus 20 each way gives a 140 x 60 host, which leaves 10 pixels free on each
        // side of the widget.
        host->resize(probeSize + QSize(20, 20));
        host->setAutoFillBackground(true);
        QPalette ground = host->palette();
        // A known opaque grey makes translucent looks measurable, because they appear only as a
        // blend with what lies below. Black at alpha 12 over 128 gives 128 * 243 / 255, about 122.
        // Another ground colour would also have to stay distinguishable from the opaque colours
        // and pictures in the tables.
        ground.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        host->setPalette(ground);

        QWidget *parent = host.data();
        QPoint position = probeOffset;
        if (type == QLatin1String("closeBtn") || type == QLatin1String("otherCloseBtn")) {
            // The two kinds differ in nothing but this name, so a picture that shows for one and
            // not for the other must depend on the window's object name.
            host->setObjectName(type == QLatin1String("closeBtn")
                                    ? QStringLiteral("createClassTopWindow")
                                    : QStringLiteral("otherWindow"));
            auto *titleBar = new TitleBarView(host.data());
            // The title bar takes over the offset and size of an ordinary probe, and the button
            // then sits at its (0, 0). The button therefore covers the same host pixels as a
            // widget placed directly in the host, and the pixel readers need no special case.
            titleBar->setGeometry(QRect(probeOffset, probeSize));
            parent = titleBar;
            position = QPoint(0, 0);
            auto *button = new QToolButton(parent);
            button->setObjectName(QStringLiteral("closeBtn"));
            widget = button;
        } else if (type == QLatin1String("QLabel")) {
            widget = new QLabel(parent);
        } else if (type == QLatin1String("QPushButton")) {
            widget = new QPushButton(parent);
        } else if (type == QLatin1String("QToolButton")) {
            widget = new QToolButton(parent);
        } else {
            // qFatal() ends the whole run, so a mistyped kind in a data table can't pass for a
            // failing row. Past this point `widget` is set.
            qFatal("unknown widget type %s", qPrintable(type));
        }
        // With an empty name the property stays unset. fonts() uses that for its unstyled
        // baseline, and the close-button rows use it because they are matched by object names
        // alone.
        if (!style.isEmpty())
            widget->setProperty(styleProperty, style);
        widget->setGeometry(QRect(position, probeSize));

        applyWidgetState(widget, state);
    }

    // grab() draws the host and its children without a visible window, so the rows that read
    // pixels don't depend on window activation. Callers take both of their pixels from one such
    // image.
    QImage render() const { return host->grab().toImage(); }

    QColor groundPixel(const QImage &image) const { return image.pixelColor(2, 2); }
    // The centre of a 120 x 40 rectangle is (59, 19) in integer arithmetic, and mapping it to the
    // host adds the offset, giving (69, 29). Mapping through the host also covers the button
    // nested in the title bar. The table-driven tests set no text, so no glyph lies over this
    // point.
    QColor centrePixel(const QImage &image) const
    {
        return image.pixelColor(widget->mapTo(host.data(), widget->rect().center()));
    }
};

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus "_data", so the two must
// keep matching names. The rows hold expectations and the test slots build a fresh Probe for each,
// so no widget state carries over from one row to the next. The application-wide style sheet is
// the one thing they share.
class tst_CatalogueButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void grounds_data();
    void grounds();
    void pictures_data();
    void pictures();
    void textColours_data();
    void textColours();
    void fonts_data();
    void fonts();
    void iconOfBack2();
    void noFocusFrame_data();
    void noFocusFrame();
};

// Qt Test calls this before the other slots and runs none of them if it fails, so the tests can
// take the installed theme for granted.
void tst_CatalogueButtons::initTestCase()
{
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    // A theme may apply successfully and still lack the catalogue. One selector name stands in for
    // it here. Without this check, rows that expect a picture not to appear would prove nothing,
    // since no rule would be there to draw it.
    QVERIFY2(qApp->styleSheet().contains(QLatin1String("QPushButton_IMButton_Style1New")),
             "the style catalogue is not part of the installed stylesheet");
}

void tst_CatalogueButtons::grounds_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");

    // Alpha 0 means the look paints no ground of its own and the host's grey is expected at the
    // centre. It also keeps such rows out of the opaque-colour check in grounds().
    const QColor none(Qt::transparent);
    const QString label = QStringLiteral("QLabel");
    const QString push = QStringLiteral("QPushButton");
    const QString tool = QStringLiteral("QToolButton");
    // Values are streamed in the order of the addColumn() calls above, and their types must match
    // the columns. The type is passed separately here, while the text and font tables cut it from
    // the look's name.
    auto row = [](const char *style, const QString &type, int state, const QColor &colour) {
        const QString name = QLatin1String(style);
        QTest::newRow(rowName(name, type, state)) << name << type << state << colour;
    };

    row("QLabel_SplitLine", label, Normal, QColor("#D8D8D8"));
    row("QLabel_SplitLine2", label, Normal, QColor("#EBEBEB"));
    row("QLabel_LaserInfo2", label, Normal, QColor("white"));
    row("QLabel_QuestionRect", label, Normal, QColor("#FFFFFF"));

    // These looks are expected to share one set of four grounds. A look that gets a colour of its
    // own has to leave the loop and have its rows written out.
    for (const char *green : {"QPushButton_NormalGreenBg", "QPushButton_NormalGreenBg2",
                              "QPushButton_NormalGreenBg3", "QPushButton_IMButton_Style1"}) {
        row(green, push, Normal, QColor("#009265"));
        row(green, push, Hover, QColor("#0C8962"));
        row(green, push, Pressed, QColor("#00835A"));
        row(green, push, Disabled, QColor("#98CBBB"));
    }
    row("QPushButton_NormalGreenBg4", push, Normal, QColor("#30BA78"));
    row("QPushButton_GreenBgAndWhiteTextCr", push, Normal, QColor("#009265"));
    row("QPushButton_GreenBgAndWhiteTextCr", push, Hover, QColor("#1A9D74"));
    row("QPushButton_GreenBgAndWhiteTextCr", push, Pressed, QColor("#2BA76B"));
    row("QPushButton_GreenBgAndWhiteTextCr", push, Disabled, QColor("#155F48"));
    row("QPushButton_NewVersionClassRoomButton", push, Normal, QColor("#30BA78"));
    row("QPushButton_NewVersionClassRoomButton", push, Hover, QColor("#6DCEA0"));
    row("QPushButton_NewVersionClassRoomButton", push, Pressed, QColor("#2BA76B"));
    row("QPushButton_NewVersionClassRoomButton", push, Disabled, QColor(51, 51, 51));
    row("QPushButton_NewVersionClassRoomButton2", push, Normal, QColor("#ECAC45"));
    row("QPushButton_NewVersionClassRoomButton2", push, Hover, QColor(247, 169, 34));
    // A real press is also a hover: the shared pressed rule must win over the hover rule.
    row("QPushButton_NewVersionClassRoomButton2", push, Pressed, QColor("#2BA76B"));
    row("QPushButton_NewVersionClassRoomButton2", push, Pressed | Hover, QColor("#2BA76B"));
    row("QPushButton_NewVersionClassRoomButton2", push, Disabled, QColor(51, 51, 51));
    // A tint this faint hardly moves the grey: with red at 12 and alpha 0.03, 128 becomes about
    // 124.5, while green and blue shift by less than one step. The red channel carries nearly all
    // of the evidence in this row.
    row("QPushButton_VerificationGrayBg", push, Hover, rgbaF(12, 137, 98, 0.03));
    row("QPushButton_VerificationGrayBg", push, Pressed, rgbaF(0, 129, 89, 0.05));
    row("QPushButton_VerificationGrayBg", push, Pressed | Hover, rgbaF(0, 129, 89, 0.05));
    row("QPushButton_VerificationGrayBg", push, Disabled, QColor("#FFFFFF"));
    row("QPushButton_NormalWhiteBg", push, Normal, QColor(255, 255, 255));
    row("QPushButton_NormalWhiteBg", push, Hover, QColor(255, 255, 255));
    row("QPushButton_NormalWhiteBg", push, Disabled, QColor("#DDDDDD"));
    row("QPushButton_WhiteBgBlueTextCr", push, Normal, QColor(255, 255, 255));
    row("QPushButton_WhiteBgBlueTextCr", push, Disabled, QColor("#DDDDDD"));
    row("QPushButton_WhiteBgRedBorder", push, Normal, QColor("#fff"));
    row("QPushButton_WhiteBgRedBorder", push, Hover, QColor(230, 230, 230));
    row("QPushButton_WhiteBgRedBorder", push, Pressed, QColor(200, 220, 220));
    // Here the expected result is the absence of paint. A button drawn with a native bevel would
    // cover the host's grey and not match.
    row("QPushButton_Transparent_NoneBorder", push, Normal, none);

    row("QPushButton_GreenLink", push, Normal, none);
    row("QPushButton_GreenLink", push, Hover, none);
    row("QPushButton_GrayLink", push, Normal, none);
    row("QPushButton_RedLink", push, Pressed, none);
    row("QPushButton_ForgotPassWordLink", push, Normal, none);

    row("QPushButton_IMButton_Style1New", push, Normal, QColor("#2EE066"));
    row("QPushButton_IMButton_Style1New", push, Hover, QColor("#58ED82"));
    row("QPushButton_IMButton_Style1New", push, Pressed, QColor("#1EBA55"));
    row("QPushButton_IMButton_Style1New", push, Disabled, QColor("#D9FFE0"));
    for (const char *style2 :
         {"QPushButton_IMButton_Style2", "QPushButton_IMButton_Style2_Radius6Px"}) {
        row(style2, push, Normal, QColor("#FFFFFF"));
        // The alpha is out of 255 here, not a fraction: 7 / 255 is about 0.027, which takes the
        // red channel from 128 to about 124.8.
        row(style2, push, Hover, rgba(12, 137, 98, 7));
        row(style2, push, Pressed, rgba(0, 129, 89, 7));
        row(style2, push, Disabled, QColor("#FFFFFF"));
    }
    row("QPushButton_IMButton_Style3", push, Normal, QColor("#FFFFFF"));
    row("QPushButton_IMButton_Style3", push, Hover, rgba(235, 61, 28, 7));
    row("QPushButton_IMButton_Style3", push, Pressed, rgba(0, 129, 89, 7));
    row("QPushButton_IMButton_Style4", push, Normal, QColor("#FFFFFF"));
    // Hover and pressed are black at two low alphas: over 128 they come to about 124.5 and 122.
    // They lie close together, so a change of the host's ground or of the comparison's tolerance
    // affects these rows first.
    row("QPushButton_IMButton_Style4", push, Hover, rgba(0, 0, 0, 7));
    row("QPushButton_IMButton_Style4", push, Pressed, rgba(0, 0, 0, 12));
    row("QPushButton_IMButton_Style4", push, Disabled, QColor("#FFFFFF"));
    for (const char *plain : {"QPushButton_IMButton_Style5", "QPushButton_IMButton_Style7"}) {
        // Their hover and pressed rules are retired: the ground stays transparent.
        row(plain, push, Hover, none);
        row(plain, push, Pressed, none);
    }
    row("QPushButton_IMButton_Style8", push, Normal, none);
    row("QPushButton_IMButton_Style9", push, Hover, none);
    row("QPushButton_IMButton_Style10", push, Normal, QColor("#000000"));

    row("QPushButton_CSelectButton", push, Normal, QColor("#FFFFFF"));
    row("QPushButton_CSelectButton", push, Disabled, QColor("#EDEDED"));
    // The tool button repeats the push button's colours under its own name, because a look's name
    // begins with the widget type it is meant for.
    row("QToolButton_CSelectButton", tool, Normal, QColor("#FFFFFF"));
    row("QToolButton_CSelectButton", tool, Disabled, QColor("#EDEDED"));
    row("QPushButton_ClassRoomNormal", push, Normal, QColor("#009265"));
    row("QPushButton_InvitePopup", push, Normal, QColor("#FFFFFF"));
    row("QPushButton_InvitePopup", push, Hover, rgba(0, 0, 0, 26));
}

// Draws the widget once and compares its centre with the expected colour as it would look over the
// ground actually drawn. The ground is read back from the image instead of being assumed to be
// 0x80, so the blend for a translucent colour starts from the real pixel.
void tst_CatalogueButtons::grounds()
{
    QFETCH(QString, style);
    QFETCH(QString, type);
    QFETCH(int, state);
    QFETCH(QColor, colour);

    Probe probe(type, style, state);
    const QImage image = probe.render();
    const QColor ground = probe.groundPixel(image);
    // An opaque colour that resembles the ground would match even if the look painted nothing, so
    // such a row is rejected as meaningless. Translucent colours are exempt because they are meant
    // to end up near the ground: an alpha of 7 shifts a channel by a few steps at most.
    if (colour.alpha() == 255)
        QVERIFY2(distinct(colour, ground), "the ground cannot tell this colour apart");
    // An empty result means the pixel fits; otherwise the text is the failure message. It is kept
    // in a variable because QVERIFY2 reads it through a raw pointer.
    const QByteArray problem = groundProblem(probe.centrePixel(image), colour, ground);
    QVERIFY2(problem.isEmpty(), problem.constData());
}

// Rows name a picture by its resource path, and pictures() turns the path into the colour to look
// for. With `shown` false, a row states that the picture must not appear, and its name says so to
// stay apart from a positive row.
void tst_CatalogueButtons::pictures_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("shown");

    auto row = [](const QString &style, const QString &type, int state, const QString &picture,
                  bool shown = true) {
        QTest::newRow(rowName(style, type, state) + (shown ? "" : " (not shown)"))
            << style << type << state << picture << shown;
    };
    // The push-button and tool-button names of a look, each with its pictures.
    auto look = [&row](const QStringList &styles, const QString &directory, const char *normal,
                       const char *hover = nullptr, const char *pressed = nullptr) {
        for (const QString &style : styles) {
            // The part before the first underscore is the widget type:
            // "QToolButton_SameMainWindowClose1" gives "QToolButton". A name in another form would
            // reach qFatal() in Probe.
            const QString type = style.section(QLatin1Char('_'), 0, 0);
            row(style, type, Normal, directory + QLatin1String(normal));
            // A null file name adds no row. It leaves the state untested and does not claim that
            // the look has no picture for it.
            if (hover)
                row(style, type, Hover, directory + QLatin1String(hover));
            if (pressed)
                row(style, type, Pressed, directory + QLatin1String(pressed));
        }
    };
    // Gives the push-button and tool-button names of one look, so "Back" becomes
    // "QPushButton_Back" and "QToolButton_Back". It suits looks that use the same files for both
    // types; those with one type are listed by hand.
    auto pair = [](const char *look) {
        return QStringList {QLatin1String("QPushButton_") + QLatin1String(look),
                            QLatin1String("QToolButton_") + QLatin1String(look)};
    };
    const QString images = QStringLiteral(":/Images/");
    const QString mainWindow = QStringLiteral(":/im/images/MainWindow/");
    const QString chat = QStringLiteral(":/chat/images/chat/");

    look(pair("MinimizeWhiteBg"), images, "morvela_minimize_normal.svg",
         "morvela_minimize_hover.svg", "morvela_minimize_pressed.svg");
    look(pair("MinimizeGrayBg"), images, "morvela_minimize_gray_normal.svg",
         "morvela_minimize_gray_hover.svg", "morvela_minimize_gray_pressed.svg");
    look(pair("MinimizeGrayBg2"), images, "morvela_minimize_gray_normal2.svg",
         "morvela_minimize_gray_hover2.svg", "morvela_minimize_gray_pressed2.svg");
    look(pair("CloseWhiteBg"), images, "morvela_close_normal.svg", "morvela_close_hover.svg",
         "morvela_close_pressed.svg");
    // The order matters: the disabled rows below pick entries by index and state the type
    // themselves, a push button for 0 and tool buttons for 1 and 2.
    const QStringList sameClose {QStringLiteral("QPushButton_SameMainWindowClose"),
                                 QStringLiteral("QToolButton_SameMainWindowClose"),
                                 QStringLiteral("QToolButton_SameMainWindowClose1")};
    look(sameClose, mainWindow, "close_normal.svg", "close_hover.svg", "close_pressed.svg");
    // Only the "1" variant has a disabled picture.
    row(sameClose[0], QStringLiteral("QPushButton"), Disabled, mainWindow + "close_normal.svg");
    row(sameClose[1], QStringLiteral("QToolButton"), Disabled, mainWindow + "close_normal.svg");
    // Paths and look names are lookup keys and must be spelled exactly as they are registered and
    // as the selectors have them. A path that differs by one letter makes pictures() fail with "is
    // not registered".
    row(sameClose[2], QStringLiteral("QToolButton"), Disabled, mainWindow + "close_diabled.svg");
    // The close button of the lesson-creation window's title bar, by object names.
    row(QString(), QStringLiteral("closeBtn"), Normal, mainWindow + "close_normal.svg");
    row(QString(), QStringLiteral("closeBtn"), Hover, mainWindow + "close_hover.svg");
    row(QString(), QStringLiteral("closeBtn"), Pressed, mainWindow + "close_pressed.svg");
    row(QString(), QStringLiteral("closeBtn"), Disabled, mainWindow + "close_diabled.svg");
    // The same button in a window of another name. This guards against a selector so broad that it
    // would restyle other close buttons.
    row(QString(), QStringLiteral("otherCloseBtn"), Normal, mainWindow + "close_normal.svg", false);

    const QString min = QStringLiteral("QToolButton_SameMainWindowMin");
    look({min}, mainWindow, "min_normal.svg", "min_hover.svg", "min_pressed.svg");
    // The disabled picture is a file of its own, not the normal one, so this row can tell a
    // disabled rule from a fallback to the base rule.
    row(min, QStringLiteral("QToolButton"), Disabled, mainWindow + "none_border_min_normal.svg");
    const QString max = QStringLiteral("QToolButton_SameMainWindowMax");
    const QString tool = QStringLiteral("QToolButton");
    look({max}, mainWindow, "max1_normal.svg", "max1_hover.svg", "max1_pressed.svg");
    row(max, tool, Disabled, mainWindow + "max1_normal.svg");
    // States are flags and can be combined. The checked button switches to the "max2" set, and its
    // hover, pressed and disabled forms must stay in that set. A hover rule that ignored the
    // checked state would show "max1_hover.svg" and fail the next row. look() covers unchecked
    // states alone, so these rows are written out.
    row(max, tool, Checked, mainWindow + "max2_normal.svg");
    row(max, tool, Checked | Hover, mainWindow + "max2_hover.svg");
    row(max, tool, Checked | Pressed, mainWindow + "max2_pressed.svg");
    row(max, tool, Checked | Disabled, mainWindow + "max2_normal.svg");

    look(pair("CloseGrayBg"), images, "morvela_close_gray_normal.svg",
         "morvela_close_gray_hover.svg", "morvela_close_gray_pressed.svg");
    look(pair("CloseGrayBg2"), images, "morvela_close_gray_normal2.svg",
         "morvela_close_gray_hover2.svg", "morvela_close_gray_pressed2.svg");
    look(pair("ClassRoomClose"), chat, "close_normal.svg", "close_hover.svg");
    look(pair("LeftButton"), chat, "left_arrow.svg");
    look(pair("RightButton"), chat, "right_arrow.svg");
    // Written ":Images/...", without the slash after the colon.
    look(pair("Back"), images, "common_arrow_light2.svg");
    look(pair("Qusetion"), images, "question.svg");
    // The directory is ":/image/", not the ":/Images/" of the neighbouring rows. Resource paths
    // are case-sensitive, so the two are different places.
    look(pair("CSelectButtonClose"), QStringLiteral(":/image/"), "CourseLessonNameClose.svg");
    look(pair("ClassroomDown"), images, "CameraArrow_Down.svg");
    look(pair("ClassroomUp"), images, "CameraArrow_Up.svg");
    look(pair("CloseButton"), images, "clean_close.svg", "clean_close_hover.svg");

    // A name takes effect only on the type its selector tests.
    row(QStringLiteral("QPushButton_CloseWhiteBg"), tool, Normal,
        images + "morvela_close_normal.svg", false);
    // The reverse of the row above. Both names are checked with their proper type earlier in the
    // table, so the swapped type is the one thing that can keep the picture away.
    row(QStringLiteral("QToolButton_CloseWhiteBg"), QStringLiteral("QPushButton"), Normal,
        images + "morvela_close_normal.svg", false);
    row(QStringLiteral("QPushButton_SameMainWindowMax"), QStringLiteral("QPushButton"), Normal,
        mainWindow + "max1_normal.svg", false);
}

// Identifies the drawn picture by colour: the file's registered colour is looked up and compared
// with the centre pixel, so no reference images are needed. Pictures that must be told apart need
// different colours at that point.
void tst_CatalogueButtons::pictures()
{
    QFETCH(QString, style);
    QFETCH(QString, type);
    QFETCH(int, state);
    QFETCH(QString, picture);
    QFETCH(bool, shown);

    // The looks name SVG files, which Qt loads through an image plug-in. Without it no picture
    // could appear, and the rows would report a missing plug-in as a broken style sheet, so they
    // are skipped.
    if (!QImageReader::supportedImageFormats().contains("svg"))
        QSKIP("Qt's SVG image plug-in is not installed");
    const QColor colour = pictureColour(picture);
    QVERIFY2(colour.isValid(), qPrintable(picture + QLatin1String(" is not registered")));

    Probe probe(type, style, state);
    const QImage image = probe.render();
    // Needed for rows of either kind. If the picture's colour resembled the ground, a missing
    // picture would look present and an absent one could not be confirmed.
    QVERIFY(distinct(colour, probe.groundPixel(image)));
    const QColor actual = probe.centrePixel(image);
    const QByteArray problem = pictureProblem(actual, colour, shown);
    QVERIFY2(problem.isEmpty(), problem.constData());
}

void tst_CatalogueButtons::textColours_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");

    auto row = [](const char *style, int state, const QColor &colour) {
        const QString name = QLatin1String(style);
        // Takes the first field however many underscores follow: "QLabel_IMTextStyle_4_2" gives
        // "QLabel". A name can therefore not be paired with a foreign type in this table.
        const QString type = name.section(QLatin1Char('_'), 0, 0);
        QTest::newRow(rowName(name, type, state)) << name << type << state << colour;
    };

    row("QLabel_Title", Normal, QColor("#333333"));
    row("QLabel_MorvelaTitle", Normal, QColor("#ffffff"));
    row("QLabel_MorvelaTitle2", Normal, QColor("#3A455D"));
    row("QLabel_MorvelaTitle3", Normal, QColor("#202020"));
    row("QLabel_MorvelaTitle4", Normal, QColor("#0A1636"));
    row("QLabel_MorvelaTitle5", Normal, QColor("#000000"));
    row("QLabel_GreenColor", Normal, QColor("#39B979"));
    row("QLabel_GrayColor", Normal, QColor("#999999"));
    row("QLabel_GrayColor14PxFont", Normal, QColor("#999999"));
    row("QLabel_Black24PxFont", Normal, QColor("#333333"));
    row("QLabel_Red12PxFont", Normal, QColor("#FF6E6E"));
    row("QLabel_666Bg14PxFont", Normal, QColor("#666666"));
    // The colour is that of the text, whatever the look's name suggests; grounds are checked in
    // grounds_data().
    row("QLabel_f43531Bg", Normal, QColor("#f43531"));
    row("QLabel_GreenTextCr", Normal, QColor("#39B979"));
    row("QLabel_BlackTextCr", Normal, QColor("#333333"));
    row("QLabel_WhiteTextCr", Normal, QColor(255, 255, 255));
    row("QLabel_GrayTextCr", Normal, QColor("#999999"));
    row("QLabel_LightGrayTextCr", Normal, QColor("#CCCCCC"));
    row("QLabel_8B8B8BBgColor", Normal, QColor("#8B8B8B"));
    row("QLabel_MainFrontTextCr", Normal, QColor("#5774F3"));
    row("QLabel_LaserTitle", Normal, QColor("#202020"));
    row("QLabel_LaserInfo", Normal, QColor("#666666"));
    row("QLabel_LaserInfo2", Normal, QColor("#666666"));
    row("QLabel_ClassRoomNormal", Normal, QColor("#808080"));
    row("QLabel_ClassRoomNormal2", Normal, QColor("#A5A5A5"));
    row("QLabel_ClassRoomQANormalText", Normal, QColor("#E2E2E2"));
    row("QLabel_ClassRoomToolTip", Normal, QColor("#C3C3C3"));
    row("QLabel_IMTextStyle_1", Normal, QColor("#111111"));
    row("QLabel_IMTextStyle_2", Normal, QColor("#3A3A3A"));
    row("QLabel_IMTextStyle_3", Normal, QColor("#929292"));
    row("QLabel_IMTextStyle_4", Normal, QColor("#161A2E"));
    row("QLabel_IMTextStyle_4_2", Normal, QColor("#161A2E"));
    row("QLabel_IMTextStyle_4_3", Normal, rgba(22, 26, 46, 204));
    row("QLabel_IMTextStyle_5", Normal, QColor("#8E959B"));
    row("QLabel_IMTextStyle_6", Normal, QColor("#38404A"));
    row("QLabel_IMTextStyle_7", Normal, QColor("#1C1F25"));
    row("QLabel_IMMainStyle", Normal, QColor("#232323"));
    row("QLabel_IMMainStyle_Title", Normal, QColor("#232323"));
    row("QLabel_IMMainStyle_Title2", Normal, QColor("#232323"));
    row("QLabel_IMMainStyle_Title3", Normal, QColor("#232323"));
    // Alpha is compared exactly, with no tolerance. This row expects "#7f232323", and an alpha of
    // 128 would read "#80232323" and fail.
    row("QLabel_IMMainStyle_50Alpha", Normal, rgba(35, 35, 35, 127));
    row("QLabel_IMMainStyle_40Alpha", Normal, rgba(35, 35, 35, 102));
    row("QLabel_Black_40Alpha", Normal, rgba(0, 0, 0, 102));
    row("QLabel_IMInsertButtonStyle", Normal, QColor("#FFFFFF"));
    row("QLabel_IMInsertButtonStyleNew", Normal, QColor("#000000"));
    row("QLabel_WhiteColorMedium", Normal, QColor("#FFFFFF"));
    row("QLabel_IMLessonRecord", Normal, QColor("#939393"));
    row("QLabel_IMLessonRecord2", Normal, QColor("#939393"));
    row("QLabel_IMMainColorStyle", Normal, QColor("#009265"));
    row("QLabel_QuestionRect", Normal, QColor("#232323"));
    row("QLabel_GrayUpgrade", Normal, QColor("#525D6D"));

    row("QPushButton_Transparent", Normal, QColor(255, 255, 255));
    // The disabled green button keeps the white text of its base rule.
    row("QPushButton_NormalGreenBg", Normal, QColor("#fff"));
    row("QPushButton_NormalGreenBg", Disabled, QColor("#fff"));
    row("QPushButton_NormalGreenBg4", Normal, QColor("#fff"));
    row("QPushButton_GreenBgAndWhiteTextCr", Normal, QColor("#FFFFFF"));
    row("QPushButton_GreenBgAndWhiteTextCr", Disabled, QColor("#959595"));
    row("QPushButton_NewVersionClassRoomButton", Disabled, QColor("#B0B0B0"));
    row("QPushButton_NewVersionClassRoomButton2", Normal, QColor("#fff"));
    row("QPushButton_NewVersionClassRoomButton2", Disabled, QColor("#B0B0B0"));
    row("QPushButton_VerificationGrayBg", Normal, QColor("#009265"));
    row("QPushButton_VerificationGrayBg", Disabled, QColor("#009265"));
    row("QPushButton_NormalWhiteBg", Normal, QColor(51, 51, 51));
    row("QPushButton_WhiteBgBlueTextCr", Normal, QColor(76, 109, 242));
    row("QPushButton_WhiteBgBlueTextCr", Disabled, QColor("#FFFFFF"));
    row("QPushButton_WhiteBgRedBorder", Normal, QColor("#f43531"));
    row("QPushButton_GreenLink", Normal, QColor(0, 146, 101));
    row("QPushButton_GreenLink", Disabled, QColor("#A6ACBB"));
    row("QPushButton_GrayLink", Normal, QColor("#666666"));
    row("QPushButton_GrayLink2", Normal, QColor("#AFB6C2"));
    row("QPushButton_RedLink", Normal, QColor(255, 74, 39));
    row("QPushButton_RedLink", Disabled, QColor("#A6ACBB"));
    row("QPushButton_ForgotPassWordLink", Normal, QColor("#999999"));
    row("QPushButton_Back2", Normal, QColor("#929292"));
    row("QPushButton_IMButton_Style1", Normal, QColor("#FFFFFF"));
    row("QPushButton_IMButton_Style1New", Normal, QColor("#000000"));
    row("QPushButton_IMButton_Style2", Normal, QColor("#009265"));
    row("QPushButton_IMButton_Style2", Disabled, rgba(0, 0, 0, 76));
    row("QPushButton_IMButton_Style2_Radius6Px", Disabled, rgba(0, 0, 0, 76));
    row("QPushButton_IMButton_Style3", Normal, QColor("#FF4A27"));
    row("QPushButton_IMButton_Style4", Normal, QColor("#161A2E"));
    row("QPushButton_IMButton_Style4", Disabled, rgba(0, 0, 0, 76));
    row("QPushButton_IMButton_Style5", Normal, QColor("#009265"));
    row("QPushButton_IMButton_Style5", Disabled, QColor("#999999"));
    row("QPushButton_IMButton_Style6", Disabled, QColor("#545D6C"));
    row("QPushButton_IMButton_Style7", Disabled, rgba(0, 146, 101, 127));
    row("QPushButton_IMButton_Style8", Normal, QColor("#009265"));
    row("QPushButton_IMButton_Style8", Disabled, QColor("#545D6C"));
    row("QPushButton_IMButton_Style9", Normal, QColor("#38404A"));
    // Disabled, it keeps the green of its hover state.
    row("QPushButton_IMButton_Style9", Disabled, QColor("#1DB954"));
    row("QPushButton_IMButton_Style10", Normal, QColor("#FFFFFF"));
    row("QPushButton_CSelectButton", Normal, QColor("#009265"));
    row("QPushButton_CSelectButton", Disabled, QColor("#232323"));
    row("QToolButton_CSelectButton", Disabled, QColor("#232323"));
    row("QPushButton_ClassRoomNormal", Normal, QColor("#FFFFFF"));
    row("QPushButton_Classroom_RecordUploadSuccessed", Normal, QColor("#FFFFFF"));
    row("QPushButton_InvitePopup", Normal, QColor("#666666"));
}

// Reads the colour from the palette instead of from pixels, where antialiased glyph edges would
// blur it. This works because Qt's style-sheet engine writes a rule's text colour into the
// widget's palette.
void tst_CatalogueButtons::textColours()
{
    QFETCH(QString, style);
    QFETCH(QString, type);
    QFETCH(int, state);
    QFETCH(QColor, colour);

    Probe probe(type, style, state);
    // Nothing is drawn in this test, so the widget has to be polished explicitly. Until then its
    // palette lacks the colours from the style sheet.
    probe.widget->ensurePolished();
    // The role depends on the widget: a label draws with WindowText, a button with ButtonText.
    // palette() also selects the colour group from the widget's state, so a disabled widget yields
    // its disabled colour.
    const QColor actual = probe.widget->palette().color(probe.widget->foregroundRole());
    // Comparing text puts different ways of writing a colour on equal terms, "#fff" and (255, 255,
    // 255) both being "#ffffffff", and makes a failure readable.
    QCOMPARE(actual.name(QColor::HexArgb), colour.name(QColor::HexArgb));
}

void tst_CatalogueButtons::fonts_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");

    // -1: the look leaves it as it is. Weights as the engine maps CSS weights (Qt 5: a number
    // over 8; Qt 6: the number).
    auto row = [](const char *style, int state, int pixelSize, int cssWeight) {
        const QString name = QLatin1String(style);
        const QString type = name.section(QLatin1Char('_'), 0, 0);
        // The marker -1 must bypass the conversion to remain recognisable in fonts(). Other values
        // follow the Qt version in use: 400 becomes 50 on Qt 5 and stays 400 on Qt 6.
        const int weight = cssWeight < 0 ? -1 : fontWeightOfCss(cssWeight);
        QTest::newRow(rowName(name, type, state)) << name << type << state << pixelSize << weight;
    };

    row("QLabel_Title", Normal, 14, -1);
    row("QLabel_GreenColor", Normal, 20, -1);
    row("QLabel_GrayColor14PxFont", Normal, 14, -1);
    row("QLabel_Black24PxFont", Normal, 24, 100);
    row("QLabel_Red12PxFont", Normal, -1, 40);
    row("QLabel_IMTextStyle_4_2", Normal, -1, 500);
    row("QLabel_IMMainStyle_Title", Normal, 16, 500);
    row("QLabel_IMMainStyle_Title3", Normal, -1, 400);
    row("QLabel_WhiteColorMedium", Normal, -1, 500);
    row("QPushButton_NormalGreenBg", Normal, 16, -1);
    row("QPushButton_NormalGreenBg", Disabled, 16, -1);
    row("QPushButton_NormalGreenBg3", Disabled, 16, -1);
    row("QPushButton_NormalGreenBg4", Normal, 12, -1);
    row("QPushButton_VerificationGrayBg", Normal, 12, -1);
    row("QPushButton_VerificationGrayBg", Disabled, 12, -1);
    row("QPushButton_IMButton_Style8", Normal, -1, 500);
    row("QPushButton_IMButton_Style9", Normal, -1, 400);
}

// Compares the styled widget with an unstyled one of the same type and state. Where a look leaves
// size or weight alone, the expected value comes from that twin, so the table holds no platform
// default fonts.
void tst_CatalogueButtons::fonts()
{
    QFETCH(QString, style);
    QFETCH(QString, type);
    QFETCH(int, state);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);

    Probe plain(type, QString(), state);
    plain.widget->ensurePolished();
    Probe probe(type, style, state);
    probe.widget->ensurePolished();
    const QFont font = probe.widget->font();
    // pixelSize() is -1 for a font whose size was set in points. The twin then reports -1 as well,
    // so a look that leaves the size alone still compares equal.
    QCOMPARE(font.pixelSize(), pixelSize < 0 ? plain.widget->font().pixelSize() : pixelSize);
    // The casts let one line serve both Qt versions: weight() returns an int in Qt 5 and an
    // enumeration in Qt 6.
    QCOMPARE(int(font.weight()), weight < 0 ? int(plain.widget->font().weight()) : weight);
}

// This look's picture is checked as the button's own icon, not as something painted at its centre,
// so it is read from the widget's properties after polishing. The null check comes before the
// pixmap is taken, so a missing icon fails as such and not as a wrong colour.
void tst_CatalogueButtons::iconOfBack2()
{
    if (!QImageReader::supportedImageFormats().contains("svg"))
        QSKIP("Qt's SVG image plug-in is not installed");
    Probe probe(QStringLiteral("QPushButton"), QStringLiteral("QPushButton_Back2"), Normal);
    probe.widget->ensurePolished();
    auto *button = qobject_cast<QPushButton *>(probe.widget);
    QCOMPARE(button->iconSize(), QSize(10, 10));
    QVERIFY(!button->icon().isNull());
    // Asked for at the look's own 10 x 10 size, so (5, 5) lies in the middle of the picture.
    const QImage icon = button->icon().pixmap(QSize(10, 10)).toImage();
    QVERIFY(near(icon.pixelColor(5, 5),
                 pictureColour(QStringLiteral(":/Images/common_arrow_right_light.svg"))));
}

void tst_CatalogueButtons::noFocusFrame_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("baseStyle");

    // The Windows style draws focus frames as outlines, which the focus rule removes wherever the
    // style sheet draws the button. A button left entirely to the native style (no look, or only
    // a ground on Fusion, which marks the focus in its own bevel) keeps the native focus mark.
    const QString windows = QStringLiteral("Windows");
    const QString fusion = QStringLiteral("Fusion");
    // Row names are written by hand because the base style is part of the case: the same look
    // appears under both styles and needs two different names.
    QTest::newRow("QPushButton_NormalWhiteBg, Windows")
        << QStringLiteral("QPushButton_NormalWhiteBg") << windows;
    QTest::newRow("QPushButton_NormalWhiteBg, Fusion")
        << QStringLiteral("QPushButton_NormalWhiteBg") << fusion;
    QTest::newRow("QPushButton_IMButton_Style8, Fusion")
        << QStringLiteral("QPushButton_IMButton_Style8") << fusion;
    QTest::newRow("QPushButton_GreenLink, Windows")
        << QStringLiteral("QPushButton_GreenLink") << windows;
    QTest::newRow("QPushButton_IMButton_Style10, Windows")
        << QStringLiteral("QPushButton_IMButton_Style10") << windows;
    QTest::newRow("QPushButton_Transparent, Windows")
        << QStringLiteral("QPushButton_Transparent") << windows;
}

// Grabs the same button without and with keyboard focus and requires identical images. The window
// must really be shown and active, since a widget in an inactive window does not have the focus.
void tst_CatalogueButtons::noFocusFrame()
{
    QFETCH(QString, style);
    QFETCH(QString, baseStyle);

    Probe probe(QStringLiteral("QPushButton"), style, Normal);
    // create() returns null for a style this Qt build doesn't offer, hence the check before it is
    // used.
    QStyle *base = QStyleFactory::create(baseStyle);
    QVERIFY(base);
    // setStyle() does not take ownership, so the host is made the owner and the style lives as
    // long as the button that uses it.
    base->setParent(probe.host.data());
    auto *button = qobject_cast<QPushButton *>(probe.widget);
    // While the application has a style sheet, Qt wraps a widget's own style in the style-sheet
    // style. The look therefore stays in force and the chosen style becomes the base it draws on.
    button->setStyle(base);
    button->setText(QStringLiteral("OK"));
    // Somewhere else for the focus to go, so that the first image really is unfocused. At 4 x 4 in
    // the corner it stays clear of the button, which starts at (10, 10). It is created before
    // show() so that it becomes visible along with the host.
    auto *other = new QPushButton(probe.host.data());
    other->setGeometry(0, 0, 4, 4);
    probe.host->show();
    probe.host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(probe.host.data()));
    // As after moving the focus with the keyboard, when styles draw focus frames.
    probe.host->setAttribute(Qt::WA_KeyboardFocusChange);
    other->setFocus(Qt::TabFocusReason);
    const QImage unfocused = button->grab().toImage();
    button->setFocus(Qt::TabFocusReason);
    // Without this check the comparison would succeed trivially whenever the focus failed to move,
    // because both images would show an unfocused button.
    QVERIFY(button->hasFocus());
    QCOMPARE(button->grab().toImage(), unfocused);
}

// Creates the QApplication that widgets need and runs the slots. The include after it brings in
// the meta-object code for the Q_OBJECT classes, which is necessary because they are declared in
// this source file and not in a header.
QTEST_MAIN(tst_CatalogueButtons)

#include "tst_catalogue_buttons.moc"
