/*
 * Turns the errors of opening, saving and picture work into an ErrorText: a sentence for the user
 * in the window's language, and details built from the error's own message. Each Word function
 * picks its sentence by the kind of error or by the step that failed, then puts in the path.
 * WordSaveError builds on WordError when the edit-data file failed, and on ArchiveSaveText when
 * the archive did. Nothing here keeps state or shows a message; callers such as the launch code
 * pass the result on to the dialogs.
 */
#include "ui/error_text.h"

#include "document/path_qt.h"
#include "session/game_save.h"
#include "session/game_session.h"
#include "ui/document_captions.h"
#include "ui/edition_caption.h"

namespace treasure::ui {

namespace {

// The words of this file, in the window's language.
class Words {
    // The translation context is the literal ErrorText, not this class's name. Translations are
    // looked up under it, so changing it without the translation files would leave the Chinese
    // source text showing.
    Q_DECLARE_TR_FUNCTIONS(ErrorText)
};

// The core's English sentence and the system's reason, for a message's details.
QString Details(const Error &error) {
    // The reason is added only when the message lacks it: "cannot open: denied" with reason
    // "denied" stays one line, while "cannot open" with the same reason gets it on a second line.
    QString details = QString::fromStdString(error.message);
    if (!error.reason.empty() && error.message.find(error.reason) == std::string::npos)
        details += QLatin1Char('\n') + QString::fromStdString(error.reason);
    return details;
}

// No separator goes before the first name: "a" and "b" give "a, b", and an empty list gives an
// empty string.
std::string Join(const std::vector<std::string> &names) {
    std::string joined;
    for (const std::string &name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// The path inside the error wins, since it names what actually failed; the caller's file name
// stands in only when the error carries none.
QString PathOr(const Error &error, const QString &file) {
    return error.path.empty() ? file : UnbrokenPath(error.path);
}

} // namespace

ErrorText WordError(ErrorAct act, const Error &error, const QString &file) {
    const QString where = PathOr(error, file);
    QString text;
    // Save sentences say that the changes are still there, so the user knows a failed save lost
    // nothing in the editor.
    if (act == ErrorAct::Save) {
        switch (error.kind) {
        case ErrorKind::Cancelled:
            text = Words::tr("没有保存:编辑数据文件正被另一个程序使用,等待已停止。\n"
                             "等那个程序保存完毕(或关闭它)后,再保存一次;这里的修改都还在。");
            break;
        case ErrorKind::Locked:
            text = Words::tr("没有保存:编辑数据文件一直被另一个程序占用。\n"
                             "关闭正在使用这个文件的程序(比如游戏)后,再保存一次;"
                             "这里的修改都还在。");
            break;
        case ErrorKind::ReadOnly:
            text = Words::tr("没有保存:不允许写入这个文件或它所在的文件夹:\n%1\n"
                             "请去掉文件的只读标记或给自己写入权限,或把游戏的 EDIT "
                             "文件夹复制到可写的地方;这里的修改都还在。")
                       .arg(where);
            break;
        case ErrorKind::NotFound:
            text = Words::tr("没有保存:编辑数据文件所在的文件夹不存在了:\n%1\n"
                             "这里的修改都还在。")
                       .arg(where);
            break;
        case ErrorKind::ChangedOnDisk:
            text = Words::tr("没有保存:编辑数据文件已被其他程序修改:\n%1\n这里的修改都还在。")
                       .arg(where);
            break;
        case ErrorKind::BadData:
            text = Words::tr("没有保存:\n%1\n不能写入(文件启动时没能读取、不是普通文件,"
                             "或备份的名字被文件夹占用)。这里的修改都还在。")
                       .arg(where);
            break;
        // These kinds share the general sentence. The switch has no default, so a kind added to
        // the enum needs a case here, or the text stays empty.
        case ErrorKind::Io:
        case ErrorKind::Usage:
        case ErrorKind::NeedsChoice:
            text = Words::tr("保存失败!!\n%1\n系统没能写入(磁盘已满或出错);这里的修改都还在。")
                       .arg(where);
            break;
        }
        return {text, Details(error)};
    }
    // Any act other than Save gets the reading sentences; kinds without their own fall to the
    // default, which names only the path.
    switch (error.kind) {
    case ErrorKind::NotFound:
        text = Words::tr("无法读取编辑数据文件:\n%1\n文件或它所在的文件夹不存在。").arg(where);
        break;
    case ErrorKind::ReadOnly:
        text = Words::tr("无法读取编辑数据文件:\n%1\n没有读取它的权限。").arg(where);
        break;
    case ErrorKind::Locked:
        text = Words::tr("无法读取编辑数据文件:\n%1\n另一个程序(比如游戏)正占用着它。").arg(where);
        break;
    case ErrorKind::BadData:
        text = Words::tr("无法读取编辑数据文件:\n%1\n它不是可以读取的文件(文件夹、管道或设备),"
                         "或已损坏。")
                   .arg(where);
        break;
    default:
        text = Words::tr("无法读取编辑数据文件:\n%1").arg(where);
        break;
    }
    return {text, Details(error)};
}

namespace {

// A failure of the archive's part of a save, by its kind.
QString ArchiveSaveText(const Error &error, const QString &archive) {
    const QString where = PathOr(error, archive);
    switch (error.kind) {
    case ErrorKind::Cancelled:
        return Words::tr("没有保存:图片库正被另一个程序使用,等待已停止。\n"
                         "等那个程序保存完毕(或关闭它)后,再保存一次;这里的修改都还在。");
    case ErrorKind::Locked:
        return Words::tr("没有保存:图片库一直被另一个程序占用。\n"
                         "关闭正在使用它的程序(比如游戏)后,再保存一次;这里的修改都还在。");
    case ErrorKind::ReadOnly:
        return Words::tr("没有保存:不允许写入图片库或它所在的文件夹:\n%1\n"
                         "请去掉文件的只读标记或给自己写入权限;这里的修改都还在。")
            .arg(where);
    case ErrorKind::NotFound:
        return Words::tr("没有保存:图片库不在了:\n%1\n这里的修改都还在。").arg(where);
    case ErrorKind::ChangedOnDisk:
        return Words::tr("没有保存:其他程序改变了图片库中这里替换的图片的大小,"
                         "或删去了它们:\n%1\n新的图片已放不进去;这里的修改都还在。")
            .arg(where);
    case ErrorKind::BadData:
        return Words::tr("没有保存:图片库已损坏或不是普通文件,不会写入:\n%1\n"
                         "这里的修改都还在。")
            .arg(where);
    // Leaves the switch for the general sentence below, which thus also serves as the function's
    // final return.
    case ErrorKind::Io:
    case ErrorKind::Usage:
    case ErrorKind::NeedsChoice:
        break;
    }
    return Words::tr("保存失败!!\n%1\n系统没能写入图片库(磁盘已满或出错);这里的修改都还在。")
        .arg(where);
}

} // namespace

// Tells which of the two files were written. An archive failure means neither was. When the
// edit-data file failed, archiveWritten is tested before withPictures: with both set, the user
// must hear that the pictures are already in the archive and that saving again brings the files
// back in step. With neither set, no word about pictures is added.
ErrorText WordSaveError(const GameSaveError &failed, const QString &file, const QString &archive) {
    if (failed.failed == GameSaveError::File::Archive)
        return {ArchiveSaveText(failed.error, archive) + Words::tr("\n编辑数据文件也没有写入。"),
                Details(failed.error)};
    ErrorText worded = WordError(ErrorAct::Save, failed.error, file);
    if (failed.archiveWritten)
        worded.text += Words::tr("\n替换的图片已写入图片库,但编辑数据文件没有写入:"
                                 "保存一次,两个文件就又一致了。");
    else if (failed.withPictures)
        worded.text += Words::tr("\n图片库也没有写入。");
    return worded;
}

// The sentences name no path, so what the error says of the place appears only in the details.
ErrorText WordPictureError(const Error &error) {
    QString text;
    switch (error.kind) {
    case ErrorKind::NotFound:
        text = Words::tr("没有打开图片库,不能替换图片。");
        break;
    case ErrorKind::BadData:
        text = Words::tr("不能替换这张图片:图片库有损坏,或这张图片与其他数据重叠,"
                         "写入会改变别的图片。");
        break;
    default:
        text = Words::tr("不能替换这张图片。");
        break;
    }
    return {text, Details(error)};
}

// There is no fallback name here as in PathOr: the file shown comes from the error alone.
ErrorText WordImageError(const Error &error) {
    const QString where = UnbrokenPath(error.path);
    QString text;
    switch (error.kind) {
    case ErrorKind::NotFound:
        text = Words::tr("找不到图像文件:\n%1").arg(where);
        break;
    case ErrorKind::ReadOnly:
        text = Words::tr("没有读取图像文件的权限:\n%1").arg(where);
        break;
    default:
        text = Words::tr("无法读取图像文件:\n%1\n它不是 PNG、JPEG 或 BMP 图像,已损坏,或太大。"
                         "图片没有改变。")
                   .arg(where);
        break;
    }
    return {text, Details(error)};
}

// The step is decided first. Tables and Locate return on every path, so the second switch words
// only failures of the edit-data file.
ErrorText WordOpenError(const OpenError &failed, Edition edition) {
    const Error &error = failed.error;
    const QString path = UnbrokenPath(error.path);
    switch (failed.step) {
    case OpenStep::Tables:
        return {Words::tr("码表文件缺失或不完整,无法继续:%1\n请重新安装编辑器,"
                          "让码表文件回到程序旁边。")
                    .arg(QString::fromStdString(Join(failed.tableFiles))),
                Details(error)};
    case OpenStep::Locate:
        if (error.kind == ErrorKind::Usage)
            return {Words::tr("--prefix 只用于 Wine 前缀;在 Windows 上游戏由注册表找到。"),
                    Details(error)};
        // A filled list of places selects the sentence about Wine prefixes. With places "a" and
        // "b", each stands on its own line, indented by two spaces; the details stay empty.
        if (!failed.places.empty()) {
            QString places;
            for (const std::string &place : failed.places)
                places += QStringLiteral("  ") + QString::fromStdString(place) + u'\n';
            // One arg call fills %1 and %2 in a single pass, so a percent sign inside a folder's
            // name is not taken for a marker.
            return {Words::tr("找不到游戏:没有一个 Wine 前缀装有%1(安装注册表项或 "
                              "KDATA000.12T)。查找过:\n%2\n可以用 --prefix DIR 指定前缀,"
                              "或者直接打开文件:treasure-editor --edition ja|zh "
                              "KDATA000.12T [KAhou.N12]")
                        .arg(EditionCaption(edition), places),
                    {}};
        }
        return {Words::tr("找不到游戏的文档文件夹(编辑数据文件在它下面)。\n%1").arg(path),
                Details(error)};
    case OpenStep::EditData:
        break;
    }
    switch (error.kind) {
    // The launch code shows this sentence with a retry button, hence its closing words.
    case ErrorKind::Locked:
        return {Words::tr("无法读取编辑数据文件:\n%1\n另一个程序(比如游戏)正占用着它。"
                          "请关闭游戏,然后重试。")
                    .arg(path),
                Details(error)};
    case ErrorKind::NotFound:
        return {Words::tr("无法读取编辑数据文件:\n%1\n它或它所在的文件夹不存在。"
                          "请检查路径:这里给出的文件不会被新建。")
                    .arg(path),
                Details(error)};
    case ErrorKind::ReadOnly:
        return {Words::tr("无法读取编辑数据文件:\n%1\n请给自己读取它及其上层文件夹的权限,"
                          "或把游戏的EDIT文件夹复制到可读的地方,再打开副本。")
                    .arg(path),
                Details(error)};
    case ErrorKind::BadData:
        return {Words::tr("无法读取编辑数据文件:\n%1\n它不是文件(是文件夹、管道或设备),"
                          "或不是编辑数据文件。请给出游戏的KDATA000.12T。")
                    .arg(path),
                Details(error)};
    default:
        return {Words::tr("无法读取编辑数据文件:\n%1").arg(path), Details(error)};
    }
}

// The sentence is the same for every kind of error; only the details tell one failure from another
// when the player picks a folder again.
ErrorText WordMissingArchive(const Error &error) {
    return {Words::tr("打开CG文件错误!!请确认你是否是在革新游戏目录下运行!!"), Details(error)};
}

} // namespace treasure::ui
