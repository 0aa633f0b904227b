// SPDX-License-Identifier: LGPL-2.1-or-later
// Collection 1 complete: exactly the 76 stylesheets the client reads, no more and no fewer, each
// stored as the resource compiler's rule decides, and each read by Qt's parser without an error
// (the composed ones with their theme references replaced, as the engine installs them).

#include "stylesheetchecker.h"
#include "tavthemeengine_p.h"

#include <QDirIterator>
#include <QResource>
#include <QtTest>

namespace {

// By directory, as the client's modules name them.
const QStringList &expectedSheets()
{
    static const QStringList paths = [] {
        const QList<QPair<QString, QStringList>> directories = {
            {":/im/qss/", {"MainTitle.qss", "leftbar.qss", "leftbar_meeting.qss"}},
            {":/im/qss/ChatList/",
             {"ChatImagePreview.qss", "ChatListWidget.qss", "ContactsSelectWidget.qss",
              "CreateCollectionWidget.qss", "CreateMicrolectureWidget.qss", "GroupChatWidget.qss",
              "GroupMemberWidget.qss", "ImageEditor.qss", "ImagePreview.qss",
              "RecentChatsSelectWidget.qss"}},
            {":/im/qss/ContactsList/", {"ListWidget.qss", "SearchWidget.qss"}},
            {":/im/qss/TavCommon/",
             {"ClusterQRCodeWidget.qss", "MsgBoxWithCheckBoxView.qss",
              "UploadImageByQRCodeWidget_dark.qss", "UploadImageByQRCodeWidget_light.qss",
              "clusterjoinwidget.qss"}},
            {":/im/qss/TavCourse/",
             {"LMSCreateClassLeftPart.qss", "MeetingJoinDialog_dark.qss",
              "MeetingJoinDialog_light.qss", "TrialClassroomCreateDialog.qss",
              "TrialClassroomJoinDialog_dark.qss", "TrialClassroomJoinDialog_light.qss",
              "classroommodewidget.qss", "createcoursewidget.qss", "lessondetaildialog.qss",
              "lessoneditdialog.qss"}},
            {":/im/qss/ImPlugin/", {"CloseNoticeWidget.qss"}},
            {":/im/qss/homework/", {"HomeworkImagePreview.qss", "RecordAudioWidget.qss"}},
            {":/im/qss/notice/",
             {"NoticeListWidget.qss", "PopNoticeStyleSheet.qss", "notauthschoolnotice.qss",
              "noticecenterwidget.qss"}},
            {":/im/qss/settings/",
             {"AccountSettingsWidget.qss", "DeviceCheckBaseWidget.qss", "FileDownloadListItem.qss",
              "FileDownloadListWidget.qss", "FileDownloadWidget.qss", "FileTransferListItem.qss",
              "FileTransferListWidget.qss", "FileTransferWidget.qss", "SettingsBaseWidget.qss",
              "SettingsWidget.qss", "TeenModeWidget.qss", "TeenageModePasswordWidget.qss",
              "aboutWidget.qss", "checkUpdateWidget.qss", "devicemanagerwidget.qss"}},
            {":/im/qss/userinfo/",
             {"AssistantInfoWidget.qss", "IdentityAuthWidget.qss", "MakeCertificatePhotoWidget.qss",
              "MeetingPersonInfoWidget.qss", "MeetingSearchContactsWidget.qss",
              "MeetingUserInfoWidget.qss", "ModifyPhoneNumberWidget.qss", "PersonInfoWidget.qss",
              "PersonalProfileWidget.qss", "SchoolPersonInfoWidget.qss", "SearchContactsWidget.qss",
              "ShareMyCardWidget.qss", "UserInfoWidget.qss", "modifypasswdwidget.qss",
              "modifytelwidget.qss"}},
            {":/im/qss/utils/", {"TavMenuEx.qss", "TavMenuExInRoom.qss"}},
            {":/qss/", {"global.qss", "global_QScrollBar.qss", "global_im.qss"}},
            {":/qss/TavLogin/", {"GeneratedStyle.qss", "GeneratedStyle_Morvela.qss"}},
            {":/qss/resourceplugins/", {"resourceplugins.qss"}},
            {":/qss/resourceplugins/CloudDiskPlugin/", {"CloudDiskStaticWidget.qss"}},
        };
        QStringList result;
        for (const auto &directory : directories) {
            for (const QString &file : directory.second)
                result.append(directory.first + file);
        }
        result.sort();
        return result;
    }();
    return paths;
}

QStringList carriedSheets()
{
    QStringList paths;
    for (const QString &root : {QStringLiteral(":/qss"), QStringLiteral(":/im/qss")}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.append(it.next());
    }
    paths.sort();
    return paths;
}

} // namespace

class tst_Collection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exactlyTheStylesheets();
    void storage();
    void everySheetParses();
};

void tst_Collection::exactlyTheStylesheets()
{
    QCOMPARE(expectedSheets().size(), 76);
    QCOMPARE(carriedSheets(), expectedSheets());
}

// Compressed exactly when zlib saves at least 70 %: 54 of the sheets, and 22 raw.
void tst_Collection::storage()
{
    int compressed = 0;
    for (const QString &path : expectedSheets()) {
        if (QResource(path).compressionAlgorithm() == QResource::ZlibCompression)
            ++compressed;
    }
    QCOMPARE(compressed, 54);
    QCOMPARE(expectedSheets().size() - compressed, 22);
}

void tst_Collection::everySheetParses()
{
    TavTheme::Engine engine;
    engine.loadThemeConfig(QStringLiteral(":/theme/morvela.ini"));
    StyleSheetChecker checker;
    QHash<QString, StyleSheetChecker::Composed> composed;
    for (const TavTheme::ComposedSheet &sheet : engine.composeStyleSheets())
        composed.insert(sheet.path, {sheet.text, sheet.replacements, engine.pattern.get()});
    QStringList errors;
    for (const QString &path : expectedSheets()) {
        const QString text = TavTheme::loadFile(path);
        const auto found = composed.constFind(path);
        for (const StyleSheetFinding &finding :
             checker.check(path, text, found == composed.cend() ? nullptr : &found.value())) {
            if (finding.severity == StyleSheetFinding::Error)
                errors.append(finding.toString());
        }
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_Collection)
#include "tst_collection.moc"
