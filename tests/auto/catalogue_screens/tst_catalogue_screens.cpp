// SPDX-License-Identifier: LGPL-2.1-or-later
// Screen rules of the style catalogue: the client's own windows, styled by class and object names,
// and the utility words of the clsName switch, as Qt's style-sheet engine applies them once the
// theme is installed. Grounds and text colours are read from rendered pixels, pictures from the
// coloured squares this test registers under the paths the rules name.

#include "colourprobe.h"
#include "qtversions.h"
#include "tavskin.h"
#include "widgetstate.h"

#include <QApplication>
#include <QGraphicsView>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <functional>

// The client's classes that the rules name. The engine matches them by their meta-object class
// name; as plain QWidget subclasses they must ask for a style-sheet ground.
class StyledWidget : public QWidget
{
public:
    // The class carries no Q_OBJECT, so its meta-object is still the one of QWidget and a selector
    // sees it under that name. This lets createWidget() use it for scene levels written "QWidget",
    // which then paint their ground as well.
    explicit StyledWidget(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_StyledBackground);
    }
};

// Q_OBJECT gives the class a meta-object name of its own; without it the engine would see a
// QWidget and no rule for TitleBarView would match. The inherited constructor is what lets
// make<T>() build it from a parent alone. Both hold for the classes down to CustomedTextIconButton
// as well.
class TitleBarView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class LMSAfterCreateTipSharingView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class HorizontalIconTextView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class LMSShareActivityView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class LMSShareQRCodeTipCard : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class TextLoadingView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class TipUpgradeWithButtonsView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class VerticalIconTipView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class ImageViewActionBar : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class LMSImImageEditToolBarView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class ExamImagesPreview : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class LMSImImageViewTitleBar : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class LMSImImageEditorView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class ImageViewer : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
// The class alone brings a dark ground and white label text, while the object name
// noImgPlaceholderWidget turns both light. The tables hold rows for both looks, so a change to the
// class rule has to keep the named one winning.
class VerticalIconTextView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class CreateClassBottomButtonGroup : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class MaxTwoLineLabelWithIconWidget : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class ArrowBubbleTextWidget : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class ArrowBubbleTextButtonWidget : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class LMSShareActivityInfoCardWidget : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
// Derives from StyledWidget and not from LMSShareActivityInfoCardWidget. A type selector also
// matches subclasses, so deriving it from the other card would let that card's rules reach this
// one and blur what the rows prove.
class LMSShareActivityInfoCardWidgetV2 : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class VideoForm : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class MinMaxCloseTitleBarView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class RecordEditMainView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
// A sibling of RecordEditMainView, not a subclass, so the black title bar inside it has to come
// from a selector that names this class itself.
class RecordEditMainWidget : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
// Dark only as a descendant of RecordEditMainView; on its own it is expected to leave its ground
// unpainted. RecordEditToolBar, in contrast, is dark wherever it stands.
class RecordEditToolView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class VideoClipView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class RecordEditToolBar : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class RecordMicUploadWidget : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
// Shares the dark rules of RecordMicUploadWidget, so the tables loop over both names. The cover
// picture is the exception: it belongs to this class only.
class RecordMicUploadView : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};
class CustomedTextIconButton : public StyledWidget
{
    Q_OBJECT
public:
    using StyledWidget::StyledWidget;
};

// Being a real push button, it matches rules written for QPushButton as well as those for its own
// name, and it passes the QAbstractButton casts in Scene that give the target its text.
class RecordMicUploadButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

// A scroll area rather than a plain QWidget, so it does not go through StyledWidget. It is built
// without a QGraphicsScene, which leaves nothing but its ground to paint.
class VideoBarGraphicsview : public QGraphicsView
{
    Q_OBJECT
public:
    using QGraphicsView::QGraphicsView;
};

namespace {

// What the host paints wherever the widgets leave their ground unpainted: a blue that no rule
// under test uses.
const QColor HostGround(0x30, 0x60, 0xC0);

// Full blocks: glyphs whose inner pixels carry the text colour unblended.
const QString Blocks = QStringLiteral("\u2588\u2588\u2588\u2588");

// Accepts the short form too, where each digit is doubled: "#999" is (153, 153, 153), the same as
// "#999999". A misspelt value gives an invalid colour rather than an error.
QColor hex(const char *name)
{
    return QColor(QLatin1String(name));
}

// Gives the constructors of unrelated widget classes one common signature, so that they fit into
// the factory table. The parent owns the new widget.
template<typename T> QWidget *make(QWidget *parent)
{
    return new T(parent);
}

// Maps the class name of a scene level to a new child of the given parent. An unknown name gives a
// null pointer, which Scene turns into a fatal error, so a new class in a scene path needs an
// entry here first.
QWidget *createWidget(const QString &type, QWidget *parent)
{
    using Factory = std::function<QWidget *(QWidget *)>;
    // Built once, on the first call, and shared by the later ones. The key is the name as written
    // in the scene path; for "QWidget" that is deliberately StyledWidget and not the bare Qt
    // class.
    static const QHash<QString, Factory> factories {
        {QStringLiteral("QWidget"), make<StyledWidget>},
        {QStringLiteral("QLabel"), make<QLabel>},
        {QStringLiteral("QPushButton"), make<QPushButton>},
        {QStringLiteral("QToolButton"), make<QToolButton>},
        {QStringLiteral("QLineEdit"), make<QLineEdit>},
        {QStringLiteral("QScrollArea"), make<QScrollArea>},
        {QStringLiteral("QListView"), make<QListView>},
        {QStringLiteral("QListWidget"), make<QListWidget>},
        {QStringLiteral("TitleBarView"), make<TitleBarView>},
        {QStringLiteral("LMSAfterCreateTipSharingView"), make<LMSAfterCreateTipSharingView>},
        {QStringLiteral("HorizontalIconTextView"), make<HorizontalIconTextView>},
        {QStringLiteral("LMSShareActivityView"), make<LMSShareActivityView>},
        {QStringLiteral("LMSShareQRCodeTipCard"), make<LMSShareQRCodeTipCard>},
        {QStringLiteral("TextLoadingView"), make<TextLoadingView>},
        {QStringLiteral("TipUpgradeWithButtonsView"), make<TipUpgradeWithButtonsView>},
        {QStringLiteral("VerticalIconTipView"), make<VerticalIconTipView>},
        {QStringLiteral("ImageViewActionBar"), make<ImageViewActionBar>},
        {QStringLiteral("LMSImImageEditToolBarView"), make<LMSImImageEditToolBarView>},
        {QStringLiteral("ExamImagesPreview"), make<ExamImagesPreview>},
        {QStringLiteral("LMSImImageViewTitleBar"), make<LMSImImageViewTitleBar>},
        {QStringLiteral("LMSImImageEditorView"), make<LMSImImageEditorView>},
        {QStringLiteral("ImageViewer"), make<ImageViewer>},
        {QStringLiteral("VerticalIconTextView"), make<VerticalIconTextView>},
        {QStringLiteral("CreateClassBottomButtonGroup"), make<CreateClassBottomButtonGroup>},
        {QStringLiteral("MaxTwoLineLabelWithIconWidget"), make<MaxTwoLineLabelWithIconWidget>},
        {QStringLiteral("ArrowBubbleTextWidget"), make<ArrowBubbleTextWidget>},
        {QStringLiteral("ArrowBubbleTextButtonWidget"), make<ArrowBubbleTextButtonWidget>},
        {QStringLiteral("LMSShareActivityInfoCardWidget"), make<LMSShareActivityInfoCardWidget>},
        {QStringLiteral("LMSShareActivityInfoCardWidgetV2"),
         make<LMSShareActivityInfoCardWidgetV2>},
        {QStringLiteral("VideoForm"), make<VideoForm>},
        {QStringLiteral("MinMaxCloseTitleBarView"), make<MinMaxCloseTitleBarView>},
        {QStringLiteral("RecordEditMainView"), make<RecordEditMainView>},
        {QStringLiteral("RecordEditMainWidget"), make<RecordEditMainWidget>},
        {QStringLiteral("RecordEditToolView"), make<RecordEditToolView>},
        {QStringLiteral("VideoClipView"), make<VideoClipView>},
        {QStringLiteral("RecordEditToolBar"), make<RecordEditToolBar>},
        {QStringLiteral("RecordMicUploadWidget"), make<RecordMicUploadWidget>},
        {QStringLiteral("RecordMicUploadView"), make<RecordMicUploadView>},
        {QStringLiteral("CustomedTextIconButton"), make<CustomedTextIconButton>},
        {QStringLiteral("RecordMicUploadButton"), make<RecordMicUploadButton>},
        {QStringLiteral("VideoBarGraphicsview"), make<VideoBarGraphicsview>},
    };
    const Factory factory = factories.value(type);
    // For a key that is not in the table value() returns an empty std::function; calling that
    // would throw, hence the test before the call.
    return factory ? factory(parent) : nullptr;
}

// A chain of widgets, outermost first, written "Class#objectName.classWord[clsName=words]" and
// separated by " / ", inside a top-level host with a flat ground; the last one is the target.
// Each widget fills its parent but for a 6-pixel margin.
class Scene
{
public:
    // Builds the chain, then puts the text and the state on the target. A malformed path or an
    // unknown class ends the program, because it is an error in a test table and not a failed
    // rule. The host is not shown: grab() paints hidden windows too, so no window has to appear on
    // a screen.
    Scene(const QString &path, int state, bool withText = false)
        : m_host(new QWidget)
    {
        // With the 6-pixel margins a target one level deep is given (6, 6) and 228 x 108 in the
        // host, two levels deep (12, 12) and 216 x 96. Deeper chains need enough room left for the
        // text and for the sampled points.
        m_host->resize(240, 120);
        // Without this flag the palette's window colour would not be filled in, and unpainted
        // targets would have no known colour behind them.
        m_host->setAutoFillBackground(true);
        QPalette ground = m_host->palette();
        ground.setColor(QPalette::Window, HostGround);
        m_host->setPalette(ground);

        // The groups are class, object name, class words with their leading dots, and clsName
        // words. "QPushButton#maxBtn.maximized" gives "QPushButton", "maxBtn" and ".maximized",
        // with the fourth group empty. The order is fixed, and the anchors make a level with parts
        // in another order fail as a whole instead of matching in part.
        static const QRegularExpression form(
            QStringLiteral("^(\\w+)(?:#(\\w+))?((?:\\.\\w+)*)(?:\\[clsName=([^\\]]*)\\])?$"));
        QWidget *parent = m_host.data();
        // The separator includes its spaces, so the single spaces between clsName words stay
        // within their level. An empty path still yields one empty level, which does not match the
        // form, so a finished Scene has a target.
        for (const QString &level : path.split(QStringLiteral(" / "))) {
            const QRegularExpressionMatch match = form.match(level);
            QWidget *widget = match.hasMatch() ? createWidget(match.captured(1), parent) : nullptr;
            if (!widget)
                qFatal("cannot build the scene level %s", qPrintable(level));
            // A part that is not written leaves its name or property unset instead of setting it
            // to an empty string, so the attribute selectors see a widget that lacks it.
            if (match.capturedLength(2))
                widget->setObjectName(match.captured(2));
            // ".topButton.disabled" loses its first dot and becomes "topButton disabled", the
            // space-separated list in which a class selector looks for its word.
            if (match.capturedLength(3))
                widget->setProperty(
                    "class", match.captured(3).mid(1).replace(QLatin1Char('.'), QLatin1Char(' ')));
            if (match.capturedLength(4))
                widget->setProperty("clsName", match.captured(4));
            // No layout is involved, so the geometry is set by hand from the parent's size. The
            // parent must therefore have its own geometry already, which going from the outermost
            // level inwards ensures.
            widget->setGeometry(parent->rect().adjusted(6, 6, -6, -6));
            parent = widget;
        }
        // After the loop this is the widget made last, the innermost one.
        m_target = parent;
        // Only the target gets text. Labels and buttons further out stay empty, so that no other
        // glyphs fall into the pixels that are counted.
        if (withText)
            setText(m_target);
        // Comes last, when names, properties and text are in place, so that the state is applied
        // to the finished widget.
        applyState(state);
    }

    QWidget *host() const { return m_host.data(); }
    QWidget *target() const { return m_target; }

    // Whether the target draws a text of its own.
    bool drawsText() const
    {
        // Buttons are covered through QAbstractButton, which includes QToolButton and
        // RecordMicUploadButton. The list matches the branches of setText(); a class added to one
        // of the two needs adding to the other, or the pixel check would look for text that is not
        // there.
        return qobject_cast<QLabel *>(m_target) || qobject_cast<QAbstractButton *>(m_target)
            || qobject_cast<QLineEdit *>(m_target);
    }

    // Callers use host coordinates directly as image coordinates, which relies on one image pixel
    // for one widget pixel, that is, on a device pixel ratio of 1.
    QImage render() const { return m_host->grab().toImage(); }

    // What shows where the target stands, with the target left out.
    QImage renderBeneath() const
    {
        // Hiding the target also hides its children, so what remains is the parents' ground. The
        // method is const but touches the live widget, which is why grounds() takes its ordinary
        // picture before calling it.
        m_target->hide();
        const QImage image = render();
        m_target->setVisible(true);
        return image;
    }

    // The target's rectangle in host coordinates.
    QRect targetRect() const
    {
        // Uses the size the widget has now, not the one the constructor asked for, since a rule
        // can set sizes of its own once the widget is polished.
        return QRect(m_target->mapTo(m_host.data(), QPoint(0, 0)), m_target->size());
    }

    // A point on the target's ground: the middle of its top edge, inside borders and margins and
    // clear of a centred text.
    QPoint groundPoint() const { return targetRect().topLeft() + QPoint(m_target->width() / 2, 4); }
    // Where pictures() samples. A picture drawn in the middle of the target covers this point even
    // if it does not fill the whole button.
    QPoint centre() const { return targetRect().center(); }

private:
    // Widgets of other classes are left as they are, so asking for text on a plain container does
    // no harm; textColours() then stops after its palette check.
    static void setText(QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Labels and line edits start their text at the left by default, whereas buttons
            // centre it themselves. Centring gives the three kinds the same layout, with the
            // blocks away from the ground point near the top edge.
            label->setAlignment(Qt::AlignCenter);
            label->setText(Blocks);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            button->setText(Blocks);
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            edit->setAlignment(Qt::AlignCenter);
            edit->setText(Blocks);
        }
    }

    // The state is an int because the values are flags that get combined, as in Pressed | Hover.
    void applyState(int state) { applyWidgetState(m_target, state); }

    // Owns the host and through it the whole chain, so a scene cleans up when a test function
    // returns early from a failed check. m_target only points into that tree.
    QScopedPointer<QWidget> m_host;
    QWidget *m_target = nullptr;
};

// Counts the pixels of the rectangle that are near the colour. An empty rectangle counts as zero,
// so callers that expect zero must check first that the rectangle is not empty.
int countNear(const QImage &image, const QRect &rect, const QColor &colour)
{
    int count = 0;
    // QRect::bottom() and right() name the last row and column inside the rectangle, hence "<=": a
    // top of 6 and a height of 108 run from 6 to 113.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (near(image.pixelColor(x, y), colour))
                ++count;
        }
    }
    return count;
}

// Window classes expected to follow the same dark rules. Looping over them keeps the rows in step;
// where the two differ, as with the cover picture, the rows are written out one by one.
const QStringList UploadWindows {QStringLiteral("RecordMicUploadWidget"),
                                 QStringLiteral("RecordMicUploadView")};

} // namespace

// Most checks are table driven: a "_data" slot lists scenes, states and expected values, and
// QtTest runs the slot of the same name once per row, where a new Scene is built and rendered. The
// theme is installed once and shared by all of them. The two video tests need list items or a
// scroll bar inside the scene, which a path cannot describe, so they build these themselves.
class tst_CatalogueScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before the other slots, and a failure here keeps them from running, so a
    // missing theme shows up as one error rather than as hundreds of wrong colours.
    void initTestCase();

    void grounds_data();
    void grounds();
    void textColours_data();
    void textColours();
    void pictures_data();
    void pictures();
    void combinedWords_data();
    void combinedWords();
    void videoSpeedList();
    void videoBarScrollBar();
};

void tst_CatalogueScreens::initTestCase()
{
    // Installs the stylesheet for the whole application, so the scenes built afterwards are styled
    // without further setup.
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    const QString sheet = qApp->styleSheet();
    // One class name that comes from the screen rules stands for the whole set.
    QVERIFY2(sheet.contains(QLatin1String("LMSAfterCreateTipSharingView")),
             "the screen rules of the style catalogue are not part of the installed stylesheet");
    // "@2x" reads as a theme reference that names no variable: it must stay as written.
    QVERIFY(sheet.contains(QLatin1String(":/componentRecord/images/RecordUploadImage@2x.png")));
}

// A row says which ground a target must show in a given state. A translucent colour is compared
// after blending it over what lies beneath, and a fully transparent one means that the target must
// paint no ground.
void tst_CatalogueScreens::grounds_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");

    // The row name is made from scene and state only, so two rows that differ in nothing but the
    // colour would share a name.
    auto row = [](const QString &scene, int state, const QColor &colour) {
        QTest::newRow(rowName(scene, state)) << scene << state << colour;
    };
    // Alpha 0 marks the rows where the widget must leave its ground alone; grounds() skips its
    // visibility check for them.
    const QColor none(Qt::transparent);
    const QColor white(Qt::white);
    // A green ground between a white window and a white widget inside it makes the widget's own
    // white visible; the descendant selectors still match through it.
    const QString green = QStringLiteral(" / QWidget[clsName=green-background]");

    // White can be told from the blue host, so a top-level white widget needs no green level
    // around it.
    row("TitleBarView", Normal, white);

    const QString sharing = QStringLiteral("LMSAfterCreateTipSharingView");
    row(sharing, Normal, white);
    row(sharing + green + " / HorizontalIconTextView", Normal, white);
    // No green level is needed here: the tint itself differs from the white view beneath.
    row(sharing + " / HorizontalIconTextView", Hover, rgbaF(0, 146, 101, 0.05));
    row(sharing + " / LMSShareActivityView", Normal, hex("#F8F9FA"));
    row(sharing + " / TextLoadingView", Normal, hex("#F8F9FA"));
    row(sharing + green + " / QScrollArea", Normal, white);
    row(sharing + green + " / QListView#courseListView", Normal, white);
    row("LMSShareQRCodeTipCard / QPushButton#bottomBtn", Normal, hex("#009265"));
    row("LMSShareQRCodeTipCard / QPushButton#bottomBtn", Hover, hex("#0C8962"));
    row("LMSShareQRCodeTipCard / QPushButton#bottomBtn", Pressed, hex("#00835A"));
    row("LMSShareQRCodeTipCard / QPushButton#bottomBtn", Pressed | Hover, hex("#00835A"));
    // Any push button of that name, outside the sharing tip too.
    row("QWidget[clsName=green-background] / QPushButton#clusterButton", Hover, hex("#fafafa"));
    // At 4 percent this is the weakest tint in the table. Over the white title bar it comes to
    // about (245, 251, 249), so the tolerance of the colour comparison has to stay finer than that
    // difference.
    row("TitleBarView / QPushButton#clusterButton", Checked, rgbaF(0, 146, 101, 0.04));

    row("TipUpgradeWithButtonsView / QPushButton.bottomButton", Normal, white);

    const QString actionBar = QStringLiteral("ImageViewActionBar");
    row(actionBar, Normal, hex("#FFFFFF"));
    for (const char *name : {"evaluateIconBtn", "evaluateBtn"}) {
        const QString scene = actionBar + " / QPushButton#" + name;
        // Over the white bar the three steps come to greys of about 244, 232 and 221, close enough
        // that a mixed-up state would be easy to miss by eye.
        row(scene, Normal, rgbaF(26, 26, 26, 0.05));
        row(scene, Hover, rgbaF(26, 26, 26, 0.1));
        row(scene, Pressed, rgbaF(26, 26, 26, 0.15));
    }
    row(actionBar + " / QPushButton#evaluateBtn", Disabled, hex("#F5F5F5"));
    // Only the text button has a disabled look; the icon button keeps its ground.
    row(actionBar + " / QPushButton#evaluateIconBtn", Disabled, rgbaF(26, 26, 26, 0.05));
    for (const char *name : {"editBtn", "finishBtn"}) {
        const QString scene = actionBar + " / QPushButton#" + name;
        row(scene, Normal, hex("#2EE066"));
        row(scene, Hover, hex("#1EBA55"));
        row(scene, Pressed, hex("#109443"));
        row(scene, Disabled, hex("#F5F5F5"));
    }
    // The button is as white as its bar, so only the green level shows that it paints anything at
    // all.
    row(actionBar + green + " / QPushButton#removeBtn", Normal, hex("#FFFFFF"));
    row(actionBar + green + " / QPushButton#removeBtn", Hover, hex("#FFFFFF"));
    row(actionBar + " / QLabel#verticalLine", Normal, hex("#D9D9D9"));

    row("LMSImImageEditToolBarView", Normal, hex("#E8E8E8"));
    row("LMSImImageEditToolBarView / QLabel#separateLine", Normal, hex("#999999"));
    row("LMSImImageViewTitleBar", Normal, hex("#FFFFFF"));
    row("LMSImImageViewTitleBar / QLabel#splitLine", Normal, hex("#EBEBEB"));

    row("LMSImImageEditorView", Normal, white);
    row("LMSImImageEditorView / QWidget#centerRootWidget", Normal, hex("#FAFAFA"));
    row("LMSImImageEditorView / ImageViewer", Normal, hex("#FAFAFA"));
    // The plain class is dark; the placeholder row further down checks the lighter exception to
    // it.
    row("VerticalIconTextView", Normal, hex("#232323"));
    row("CreateClassBottomButtonGroup", Normal, white);

    row("LMSShareActivityInfoCardWidget", Normal, white);
    row("LMSShareActivityInfoCardWidget / QLabel#activityTypeLabel", Normal, hex("#17C04E"));

    // The button must add nothing to its form while idle; only the hover row gives it a ground.
    row("VideoForm / QPushButton#speedBtn", Normal, none);
    row("VideoForm / QPushButton#speedBtn", Hover, hex("#ECEFF1"));

    // Stands directly in the host, so its rules must match without help from any enclosing window.
    const QString save = QStringLiteral("RecordMicUploadButton#weikeSaveLocalBtn");
    row(save, Normal, hex("#009265"));
    row(save, Disabled, hex("#98CBBB"));
    row(save, Hover, hex("#0C8962"));
    row(save, Pressed, hex("#00835A"));
    // A real press is also a hover: the pressed rule comes later and wins.
    row(save, Pressed | Hover, hex("#00835A"));

    // The named buttons draw their SVG pictures over the whole button; a nameless one shows the
    // black ground.
    row("MinMaxCloseTitleBarView / QPushButton", Normal, QColor(Qt::black));
    // The title bar is black only inside the two recording-editor windows.
    row("MinMaxCloseTitleBarView", Normal, none);
    row("RecordEditMainView / MinMaxCloseTitleBarView", Normal, QColor(Qt::black));
    row("RecordEditMainWidget / MinMaxCloseTitleBarView", Normal, QColor(Qt::black));
    for (const char *view : {"RecordEditToolView", "VideoClipView", "VideoBarGraphicsview"})
        row(QStringLiteral("RecordEditMainView / ") + view, Normal, QColor(51, 51, 51));
    // The same class as in the loop above, now without the window: it must stay unpainted, which
    // proves that the dark rule depends on the ancestor.
    row("RecordEditToolView", Normal, none);

    for (const QString &window : UploadWindows) {
        row(window + " / QWidget#mainWidget", Normal, hex("#2F2F2F"));
        // Inside the dark windows the title bar is dark too: the longer selector wins.
        row(window + " / TitleBarView", Normal, hex("#2F2F2F"));
        row(window + " / QLineEdit", Normal, hex("#464646"));
    }

    row("QWidget[clsName=green-background]", Normal, hex("#009265"));
    // The real disabled state of a label, as opposed to the class word "disabled" that the button
    // rows use on an enabled widget.
    row("QLabel[clsName=green-background]", Disabled, hex("#155F48"));
    // A push button whose rules set no border property keeps its native bevel, so the buttons
    // combine the ground with the corner word, as the client's buttons do.
    const QString greenButton = QStringLiteral("[clsName=green-background border-radius-8]");
    row("QPushButton" + greenButton, Normal, hex("#009265"));
    row("QPushButton" + greenButton, Hover, hex("#1A9D74"));
    row("QPushButton" + greenButton, Pressed, hex("#1A9D74"));
    row("QPushButton" + greenButton, Disabled, hex("#155F48"));
    row("QPushButton.disabled" + greenButton, Normal, hex("#155F48"));
    // The class word has to beat the hover rule: a button that only looks disabled must not light
    // up under the mouse.
    row("QPushButton.disabled" + greenButton, Hover, hex("#155F48"));
    // The point lies 4 pixels below the top edge, so this row judges the inside of the button and
    // not its border.
    row("QPushButton[clsName=green-border-btn]", Normal, none);

    row("RecordEditToolBar", Normal, QColor(51, 51, 51));
    row("ArrowBubbleTextButtonWidget / QPushButton", Normal, QColor(Qt::black));
    row("HorizontalIconTextView[clsName=kecheng]", Normal, white);
    row("HorizontalIconTextView[clsName=kecheng]", Hover, hex("#FAFAFA"));
    // Without the clsName word the class alone paints nothing; the two rows above owe their ground
    // to "kecheng".
    row("HorizontalIconTextView", Normal, none);
    // The named placeholder overrides the dark ground of its class.
    row("VerticalIconTextView#noImgPlaceholderWidget", Normal, hex("#F5F6F8"));
    row("QListView#listViewSeatNumPopup", Normal, white);
    row("LMSShareActivityInfoCardWidgetV2 / MaxTwoLineLabelWithIconWidget / QLabel#iconLabel",
        Normal, rgba(29, 185, 84, 20));
}

// Compares the pixel at the ground point with the rule's colour, blended over what shows at the
// same point once the target is hidden.
void tst_CatalogueScreens::grounds()
{
    QFETCH(QString, scene);
    QFETCH(int, state);
    QFETCH(QColor, colour);

    Scene stage(scene, state);
    // Must come before renderBeneath(), which hides the target and shows it again.
    const QImage image = stage.render();
    const QColor beneath = stage.renderBeneath().pixelColor(stage.groundPoint());
    // If the expected result looked like the parent's ground, the row would pass even with the
    // rule missing. Such a row fails here instead and needs another level beneath it.
    if (colour.alpha() != 0)
        QVERIFY2(distinct(over(colour, beneath), beneath),
                 "the ground cannot be told from what is beneath");
    const QByteArray problem
        = groundProblem(image.pixelColor(stage.groundPoint()), colour, beneath);
    QVERIFY2(problem.isEmpty(), problem.constData());
}

// The colour is the one the rule gives the text, with its alpha. Rows on widgets that draw no text
// of their own are checked through the palette only, so they must use the normal or the disabled
// state.
void tst_CatalogueScreens::textColours_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");

    auto row = [](const QString &scene, int state, const QColor &colour) {
        QTest::newRow(rowName(scene, state)) << scene << state << colour;
    };
    const QColor white(Qt::white);
    const QColor black(Qt::black);

    // The title text is green but for two kinds of window.
    row("TitleBarView / QLabel#labelText", Normal, hex("#009265"));
    row("QWidget#createClassTopWindow / TitleBarView / QLabel#labelText", Normal, hex("#232323"));
    for (const QString &window : UploadWindows)
        row(window + " / TitleBarView / QLabel#labelText", Normal, hex("#A5A5A5"));

    const QString sharing = QStringLiteral("LMSAfterCreateTipSharingView");
    row(sharing + " / HorizontalIconTextView / QLabel#textLabel", Normal, hex("#009265"));
    row(sharing + " / QLabel#activityNameLabel", Normal, hex("#1d1d1d"));
    row(sharing + " / QLabel#activityDescLabel", Normal, hex("#666666"));
    row(sharing + " / QLabel#qrcodeTipText", Normal, hex("#666666"));
    row(sharing + " / TextLoadingView / QLabel#txtLabel", Normal, hex("#999999"));
    row("LMSShareQRCodeTipCard / QPushButton#bottomBtn", Normal, white);
    row("QPushButton#clusterButton", Normal, hex("#666666"));
    row("QPushButton#clusterButton", Hover, hex("#666666"));
    row("QPushButton#clusterButton", Checked, hex("#009265"));

    const QString upgrade = QStringLiteral("TipUpgradeWithButtonsView");
    row(upgrade + " / QLabel.bottomTitleLabel", Normal, hex("#5a3628"));
    row(upgrade + " / QLabel.bottomDetailLabel", Normal, hex("#261D18"));
    row(upgrade + " / QPushButton.topButton", Normal, white);
    row(upgrade + " / QPushButton.bottomButton", Normal, hex("#525D6D"));
    row(upgrade + " / QPushButton.bottomButton", Hover, hex("#38404A"));
    row(upgrade + " / VerticalIconTipView / QLabel#textLabel", Normal, hex("#3A2719"));

    // Ends with the "#", so the rows append the bare object name.
    const QString actionBar = QStringLiteral("ImageViewActionBar / QPushButton#");
    row(actionBar + "evaluateBtn", Normal, hex("#1A1A1A"));
    row(actionBar + "evaluateBtn", Disabled, hex("#CCCCCC"));
    row(actionBar + "editBtn", Normal, hex("#1A1A1A"));
    row(actionBar + "finishBtn", Disabled, hex("#CCCCCC"));
    row(actionBar + "removeBtn", Normal, hex("#FF4A27"));
    row(actionBar + "removeBtn", Hover, hex("#EB3D1C"));
    row(actionBar + "removeBtn", Pressed, hex("#E42D0A"));
    row(actionBar + "clearModificationBtn", Normal, hex("#7F7F7F"));
    row(actionBar + "clearModificationBtn", Hover, hex("#009265"));
    row(actionBar + "clearModificationBtn", Pressed, hex("#009265"));
    row(actionBar + "clearModificationBtn", Disabled, hex("#C9C8C8"));

    row("LMSImImageViewTitleBar / QLabel#labelText", Normal, hex("#161A2E"));
    row("LMSImImageViewTitleBar / QPushButton#backBtn", Normal, hex("#232323"));
    row("LMSImImageViewTitleBar / QPushButton#backBtn", Hover, hex("#009265"));
    row("LMSImImageViewTitleBar / QPushButton#backBtn", Pressed, hex("#009265"));

    row("VerticalIconTextView / QLabel#textLabel", Normal, white);
    row("ArrowBubbleTextWidget / QLabel", Normal, white);
    row("ArrowBubbleTextWidget#videoPlaybackTipBubble / QLabel", Normal, QColor(255, 255, 255));
    row("LMSShareActivityInfoCardWidget / QLabel", Normal, hex("#666666"));
    row("LMSShareActivityInfoCardWidget / QLabel#activityTypeLabel", Normal, hex("#F2FFFC"));
    row("VideoForm / QPushButton#speedBtn", Normal, hex("#263238"));
    row("RecordMicUploadButton#weikeSaveLocalBtn", Normal, hex("#fff"));

    for (const QString &window : UploadWindows) {
        row(window + " / QLineEdit", Normal, hex("#FFFFFF"));
        // Alpha 230 is about 0.9: over the #2F2F2F ground of the main widget the text comes out
        // near 235 in each channel, which is what the pixel check looks for.
        row(window + " / QWidget#mainWidget / QLabel", Normal, rgba(255, 255, 255, 230));
        // The named label is fully white while its neighbours are slightly translucent. The gap is
        // about 20 steps per channel on this ground.
        row(window + " / QWidget#mainWidget / QLabel#bigTipLabel", Normal, white);
        row(window + " / QWidget#mainWidget / QLabel#saveLocalTip", Normal,
            rgba(255, 255, 255, 230));
    }

    row("QLabel[clsName=white-foreground]", Normal, white);
    row("QLabel[clsName=white-foreground]", Disabled, hex("#8AAFA3"));
    row("QPushButton[clsName=white-foreground]", Disabled, hex("#8AAFA3"));
    // The class word gives the disabled look to an enabled widget.
    row("QPushButton.disabled[clsName=white-foreground]", Normal, hex("#8AAFA3"));
    row("QLabel.disabled[clsName=white-foreground]", Normal, hex("#8AAFA3"));
    row("QPushButton[clsName=green-border-btn]", Normal, hex("#009265"));
    row("QPushButton[clsName=green-border-btn]", Hover, hex("#1A9D74"));
    row("QPushButton[clsName=green-border-btn]", Pressed, hex("#1A9D74"));

    // The two named bubbles: one only sets a size and keeps the white of all bubble labels.
    row("ArrowBubbleTextWidget#weiKeContinueRecBubble / QLabel", Normal, white);
    row("ArrowBubbleTextWidget#weiKeRecordBtnBubble / QLabel", Normal, black);
    // The label and the button of the same bubble have opposite colours: black text on the bubble,
    // white text on the button's black ground.
    row("ArrowBubbleTextButtonWidget / QLabel#txtLabel", Normal, black);
    row("ArrowBubbleTextButtonWidget / QPushButton", Normal, white);
    // This target is a container without text, so the row checks its palette; the next one checks
    // the pixels of a label inside it.
    row("HorizontalIconTextView[clsName=kecheng]", Normal, hex("#232323"));
    row("HorizontalIconTextView[clsName=kecheng] / QLabel", Normal, hex("#232323"));
    const QString card2 = QStringLiteral("LMSShareActivityInfoCardWidgetV2 / ");
    row(card2 + "QLabel#activityTypeLabel", Normal, hex("#292929"));
    row(card2 + "MaxTwoLineLabelWithIconWidget / QLabel#iconLabel", Normal, hex("#1DB954"));
    row(card2 + "MaxTwoLineLabelWithIconWidget#banJiName / QLabel", Normal, hex("#546E7A"));
    row("CustomedTextIconButton#evaluateIconBtn / QLineEdit", Normal, hex("#009265"));
    // The placeholder's text label overrides the white of the class's text label.
    row("VerticalIconTextView#noImgPlaceholderWidget / QLabel#textLabel", Normal, hex("#999"));
}

// Checks the colour in two ways: in the palette, for the states where the engine stores it there,
// and in the rendered glyphs, for targets that draw text.
void tst_CatalogueScreens::textColours()
{
    QFETCH(QString, scene);
    QFETCH(int, state);
    QFETCH(QColor, colour);

    Scene stage(scene, state, true);
    QWidget *target = stage.target();

    // The engine puts the colour of the normal and the disabled rule into the palette.
    if (!(state & (Hover | Pressed | Checked))) {
        // The palette takes the rule's colour only when the widget is polished, which has not
        // necessarily happened before the first render.
        target->ensurePolished();
        const QPalette::ColorGroup group
            = (state & Disabled) ? QPalette::Disabled : QPalette::Active;
        // The role depends on the class, window text for a label and button text for a push
        // button, so it is asked from the widget. Comparing descriptions makes a failure print
        // readable colours.
        QCOMPARE(describe(target->palette().color(group, target->foregroundRole())),
                 describe(colour));
    }
    if (!stage.drawsText())
        return;

    const QImage image = stage.render();
    // Read from the same image, since the centred text does not reach this point. It serves as the
    // base for blending translucent text colours.
    const QColor ground = image.pixelColor(stage.groundPoint());
    const QColor expected = over(colour, ground);
    // Text of the same colour as its ground would let ground pixels be counted as text, and the
    // row would pass without any text drawn.
    QVERIFY2(distinct(expected, ground), "the text cannot be told from its ground");
    const int pixels = countNear(image, stage.targetRect(), expected);
    // The full blocks give far more matching pixels than this when the colour is right; the low
    // limit leaves room for small fonts, while a few stray edge pixels do not suffice.
    QVERIFY2(pixels >= 6,
             qPrintable(QStringLiteral("%1 pixels of %2 (%3 over %4); the centre is %5")
                            .arg(pixels)
                            .arg(describe(expected), describe(colour), describe(ground),
                                 describe(image.pixelColor(stage.centre())))));
}

// The last column is false where a picture must not appear, which proves that a rule does not
// reach too far.
void tst_CatalogueScreens::pictures_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("shown");

    // The name ends with the file name alone, ":/images/TitleBar/close.svg" giving "close.svg", so
    // that a failure shows at once which picture was expected.
    auto row = [](const QString &scene, int state, const QString &picture, bool shown = true) {
        QTest::newRow(rowName(scene, state) + ' ' + picture.section(QLatin1Char('/'), -1).toUtf8()
                      + (shown ? "" : " not shown"))
            << scene << state << picture << shown;
    };

    // The lasso button switches its picture set by the clsName word "lasso", in both hosts.
    const QString capture = QStringLiteral(":/images/capture/");
    for (const char *host : {"ExamImagesPreview", "LMSImImageEditToolBarView"}) {
        const QString plain = QLatin1String(host) + " / QToolButton#selectBtnLasso";
        const QString lasso = plain + "[clsName=lasso]";
        row(plain, Normal, capture + "KuangXuan_normal.svg");
        row(plain, Hover, capture + "KuangXuan_hover.svg");
        // Checked has no picture of its own and reuses the hover one, so these rows cannot tell
        // the two states apart; they only prove that the normal picture is gone.
        row(plain, Checked, capture + "KuangXuan_hover.svg");
        row(lasso, Normal, capture + "ZiYouXuanZe_normal.svg");
        row(lasso, Hover, capture + "ZiYouXuanZe_hover.svg");
        row(lasso, Checked, capture + "ZiYouXuanZe_hover.svg");
        row(lasso, Checked | Hover, capture + "ZiYouXuanZe_hover.svg");
    }
    // The word among others, and a longer word that only begins with it.
    row("ExamImagesPreview / QToolButton#selectBtnLasso[clsName=font14 lasso]", Normal,
        capture + "ZiYouXuanZe_normal.svg");
    row("ExamImagesPreview / QToolButton#selectBtnLasso[clsName=lassos]", Normal,
        capture + "KuangXuan_normal.svg");

    const QString titleBar = QStringLiteral(":/images/TitleBar/");
    const QString bar = QStringLiteral("MinMaxCloseTitleBarView / QPushButton#");
    row(bar + "minBtn", Normal, titleBar + "minimize.svg");
    row(bar + "minBtn", Hover, titleBar + "minimize_hover.svg");
    row(bar + "minBtn", Disabled, titleBar + "minimize_disable.svg");
    row(bar + "maxBtn", Normal, titleBar + "window.svg");
    row(bar + "maxBtn", Hover, titleBar + "window_hover.svg");
    row(bar + "maxBtn", Disabled, titleBar + "window_disable.svg");
    // The class word "maximized" switches the button to a second set of three pictures. The
    // widget's own window state plays no part in it.
    row(bar + "maxBtn.maximized", Normal, titleBar + "maximize.svg");
    row(bar + "maxBtn.maximized", Hover, titleBar + "maximize_hover.svg");
    row(bar + "maxBtn.maximized", Disabled, titleBar + "maximize_disable.svg");
    row(bar + "closeBtn", Normal, titleBar + "close.svg");
    row(bar + "closeBtn", Hover, titleBar + "close_hover.svg");

    const QString mainWindow = QStringLiteral(":/im/images/MainWindow/");
    const QString viewBar = QStringLiteral("LMSImImageViewTitleBar / QPushButton#");
    row(viewBar + "maxBtn", Normal, mainWindow + "max1_normal.svg");
    row(viewBar + "maxBtn", Hover, mainWindow + "max1_hover.svg");
    row(viewBar + "maxBtn.maximized", Normal, mainWindow + "max2_normal.svg");
    row(viewBar + "maxBtn.maximized", Hover, mainWindow + "max2_hover.svg");
    row(viewBar + "maxBtn.maximized", Pressed, mainWindow + "max2_hover.svg");

    const QString preview = QStringLiteral(":/imagePreview/images/imagePreview/");
    const QString actionBar = QStringLiteral("ImageViewActionBar / QPushButton#");
    row(actionBar + "uploadCloudDiskBtn", Normal, preview + "upload_normal.svg");
    row(actionBar + "uploadCloudDiskBtn", Hover, preview + "upload_hover.svg");
    row(actionBar + "uploadCloudDiskBtn", Pressed, preview + "upload_hover.svg");
    row(actionBar + "adaptBtn", Normal, preview + "fullscreenview_normal.svg");
    row(actionBar + "adaptBtn", Disabled, preview + "fullscreenview_disabled.svg");

    const QString homework = QStringLiteral(":/homework/images/homework/");
    const QString toolBar = QStringLiteral("LMSImImageEditToolBarView / QToolButton#");
    row(toolBar + "rightBtn", Normal, homework + "right.svg");
    row(toolBar + "rightBtn", Pressed, homework + "right_hover.svg");
    row(toolBar + "rightBtn", Checked, homework + "right_hover.svg");
    row(toolBar + "dragBtn", Normal, homework + "drag.svg");
    row(toolBar + "dragBtn", Checked, homework + "drag_hover.svg");
    row(toolBar + "dragBtn", Checked | Hover, homework + "drag_hover.svg");

    // The white title bar's close button, and the dark one inside the upload windows.
    row("TitleBarView / QPushButton#closeBtn", Normal, ":/Images/close_gray_normal.svg");
    row("TitleBarView / QPushButton#closeBtn", Hover, ":/Images/close_gray_hover.svg");
    for (const QString &window : UploadWindows) {
        row(window + " / TitleBarView / QPushButton#closeBtn", Normal, titleBar + "close.svg");
        row(window + " / TitleBarView / QPushButton#closeBtn", Hover, titleBar + "close_hover.svg");
    }

    const QString cover = QStringLiteral(":/componentRecord/images/RecordUploadImage@2x.png");
    row("RecordMicUploadView / QWidget#coverWidget", Normal, cover);
    // The same child in the sibling window must stay without the cover, because the rule names
    // RecordMicUploadView alone.
    row("RecordMicUploadWidget / QWidget#coverWidget", Normal, cover, false);
}

// Looks up the flat colour registered for the picture's path and compares it with the pixel in the
// middle of the target.
void tst_CatalogueScreens::pictures()
{
    QFETCH(QString, scene);
    QFETCH(int, state);
    QFETCH(QString, picture);
    QFETCH(bool, shown);

    // Without the plug-in the SVG files cannot be decoded, and the rows would fail for a reason
    // that has nothing to do with the rules; so the test is skipped.
    if (!QImageReader::supportedImageFormats().contains("svg"))
        QSKIP("Qt's SVG image plug-in is not installed");
    const QColor colour = pictureColour(picture);
    // Catches a path in the table for which no square exists, which would otherwise look like a
    // rule that shows the wrong picture.
    QVERIFY2(colour.isValid(), qPrintable(picture + QLatin1String(" is not registered")));

    Scene stage(scene, state);
    const QImage image = stage.render();
    const QColor actual = image.pixelColor(stage.centre());
    const QByteArray problem = pictureProblem(actual, colour, shown);
    QVERIFY2(problem.isEmpty(), problem.constData());
}

// Several utility words on one widget must each contribute their part: ground, text colour, font
// and corners. One row checks all of them together.
void tst_CatalogueScreens::combinedWords_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("classWords");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("pixelSize");
    // Given as in CSS, where 400 is normal. Divided by eight for Qt 5, that is 50.
    QTest::addColumn<int>("cssWeight");
    QTest::addColumn<bool>("rounded");

    const QString four = QStringLiteral("green-background white-foreground font14 border-radius-8");
    const QString button = QStringLiteral("QPushButton");
    const QString label = QStringLiteral("QLabel");
    QTest::newRow("four words") << button << four << QString() << true << hex("#009265")
                                << QColor(Qt::white) << 14 << 400 << true;
    // The widget stays enabled here; the class word alone must bring the disabled colours and
    // leave font and corners as they were.
    QTest::newRow("four words, class word disabled")
        << button << four << QStringLiteral("disabled") << true << hex("#155F48") << hex("#8AAFA3")
        << 14 << 400 << true;
    QTest::newRow("four words, class words with disabled")
        << button << four << QStringLiteral("topButton disabled") << true << hex("#155F48")
        << hex("#8AAFA3") << 14 << 400 << true;
    // The real disabled state must end in the same look as the class word in the rows above.
    QTest::newRow("four words, disabled") << button << four << QString() << false << hex("#155F48")
                                          << hex("#8AAFA3") << 14 << 400 << true;
    QTest::newRow("four words on a label") << label << four << QString() << true << hex("#009265")
                                           << QColor(Qt::white) << 14 << 400 << true;
    // An invalid text colour means that it is not checked, since neither of these words is there
    // to set one. Without the radius word the corner must be filled.
    QTest::newRow("font18 and green on a label, square corners")
        << label << QStringLiteral("font18 green-background") << QString() << true << hex("#009265")
        << QColor() << 18 << 500 << false;
}

void tst_CatalogueScreens::combinedWords()
{
    QFETCH(QString, type);
    QFETCH(QString, words);
    QFETCH(QString, classWords);
    QFETCH(bool, enabled);
    QFETCH(QColor, ground);
    QFETCH(QColor, text);
    QFETCH(int, pixelSize);
    QFETCH(int, cssWeight);
    QFETCH(bool, rounded);

    // The path is the bare class name; the words follow as properties, so the table can hold them
    // as plain strings.
    Scene stage(type, enabled ? Normal : Disabled, true);
    QWidget *widget = stage.target();
    // Both properties have to be set before the widget is polished, as the engine does not match
    // its rules again when a dynamic property changes later.
    widget->setProperty("clsName", words);
    if (!classWords.isEmpty())
        widget->setProperty("class", classWords);
    widget->ensurePolished();

    // Shows that the class word "disabled" changes only the look: in those rows the widget must
    // still report itself as enabled.
    QCOMPARE(widget->isEnabled(), enabled);
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    // The engine maps CSS weights onto Qt 5's scale by dividing by eight; Qt 6 takes them as is.
    QCOMPARE(int(widget->font().weight()), fontWeightOfCss(cssWeight));

    const QImage image = stage.render();
    const QRect rect = stage.targetRect();
    QVERIFY2(near(image.pixelColor(stage.groundPoint()), ground),
             qPrintable(describe(image.pixelColor(stage.groundPoint()))));
    // An 8-pixel corner leaves the host's ground at the very corner.
    QCOMPARE(near(image.pixelColor(rect.topLeft()), HostGround), rounded);
    // Together with the check above, this requires the corner pixel to be one colour or the other
    // and not a blend. With a radius of 8 the centre of that pixel is about 10.6 from the centre
    // of the arc, well outside it.
    QCOMPARE(near(image.pixelColor(rect.topLeft()), ground), !rounded);
    if (text.isValid())
        QVERIFY(countNear(image, rect, text) >= 6);
}

void tst_CatalogueScreens::videoSpeedList()
{
    // The speed list is found by its object name alone, directly in the host.
    Scene stage(QStringLiteral("QListWidget#videoSpeedSelectWidget"), Normal);
    auto *list = qobject_cast<QListWidget *>(stage.target());
    list->addItem(Blocks);
    list->addItem(Blocks);
    // Making the second item current also selects it, which leaves one ordinary and one selected
    // item to compare.
    list->setCurrentRow(1);
    // The ground point is 4 pixels below the list's top edge, within the padding checked next.
    // Black at alpha 204 leaves a fifth of the host's blue (48, 96, 192), about (10, 19, 38).
    const QImage image = stage.render();

    // The 8-pixel top padding shows the list's own translucent black (alpha 0.8 of 255).
    QVERIFY(near(image.pixelColor(stage.groundPoint()), over(rgba(0, 0, 0, 204), HostGround)));
    // visualItemRect() answers in viewport coordinates, and the padding shifts the viewport within
    // the list, so the rectangles are moved by the viewport's own place in the host.
    const QPoint viewport = list->viewport()->mapTo(stage.host(), QPoint(0, 0));
    const QRect normal = list->visualItemRect(list->item(0)).translated(viewport);
    const QRect selected = list->visualItemRect(list->item(1)).translated(viewport);
    // Needed because the checks for zero pixels below would pass trivially on an empty rectangle.
    QVERIFY(!normal.isEmpty() && !selected.isEmpty());
    QVERIFY(countNear(image, normal, QColor(Qt::white)) >= 6);
    // Each item must show its own colour and none of the other's, so a selection rule that reached
    // all the items would fail here.
    QCOMPARE(countNear(image, normal, hex("#29C35A")), 0);
    QVERIFY(countNear(image, selected, hex("#29C35A")) >= 6);
    QCOMPARE(countNear(image, selected, QColor(Qt::white)), 0);
}

void tst_CatalogueScreens::videoBarScrollBar()
{
    Scene stage(QStringLiteral("VideoBarGraphicsview"), Normal);
    // A bar made by hand as a child of the view: it matches the rules for scroll bars inside this
    // class, and its size and range are under the test's control.
    auto *bar = new QScrollBar(Qt::Horizontal, stage.target());
    bar->setRange(0, 100);
    // The handle takes pageStep / (range + pageStep) of the track: 25 / 125 is a fifth, or 40 of
    // the 200 pixels. At value 0 it starts at the left end, so (20, 5) is its middle and (180, 5)
    // is clear of it.
    bar->setPageStep(25);
    bar->setGeometry(0, 0, 200, 10);
    const QPoint origin = bar->mapTo(stage.host(), QPoint(0, 0));
    // The handle spans the first fifth of the track.
    const QPoint handle = origin + QPoint(20, 5);
    const QPoint track = origin + QPoint(180, 5);
    const QColor trackColour(51, 51, 51);

    // White at alpha 48 over the track's 51 gives about 89 per channel for the idle handle; alpha
    // 96 gives about 128 when it is hovered.
    QImage image = stage.render();
    QVERIFY2(near(image.pixelColor(track), trackColour),
             qPrintable(describe(image.pixelColor(track))));
    QVERIFY2(near(image.pixelColor(handle), over(rgba(255, 255, 255, 48), trackColour)),
             qPrintable(describe(image.pixelColor(handle))));

    // Hovering the handle brightens it.
    bar->setAttribute(Qt::WA_UnderMouse, true);
    const QPoint local(20, 5);
    // The bar works out which of its parts is hovered from the position in these events, so the
    // point has to lie on the handle. The old position (-1, -1) is outside the bar, as for a mouse
    // that has just come in.
    sendHoverEvent(bar, QEvent::HoverEnter, local, QPoint(-1, -1));
    sendHoverEvent(bar, QEvent::HoverMove, local, local);
    image = stage.render();
    QVERIFY2(near(image.pixelColor(handle), over(rgba(255, 255, 255, 96), trackColour)),
             qPrintable(describe(image.pixelColor(handle))));
    // The track must keep its colour, which shows that the hover rule belongs to the handle and
    // not to the whole bar.
    QVERIFY(near(image.pixelColor(track), trackColour));
}

// Provides main() with a QApplication, which widgets need. The include below it brings in the
// meta-object code for the Q_OBJECT classes declared in this source file; without it they would
// not link.
QTEST_MAIN(tst_CatalogueScreens)

#include "tst_catalogue_screens.moc"
