#include "ui/key_help.h"

namespace treasure::ui {

namespace {

// The help is written (and translated) as lines of "keys<TAB>what they do"; a tab in
// a message box stops wherever the font puts it, so long keys ran into their text.
// Shown as a two-column table instead; the first line is its heading, and a line
// that starts with a tab goes on the row above.
QString Table(const QString &lines) {
    QString html = QStringLiteral("<qt>");
    bool inTable = false;
    for (const QString &line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            html += QStringLiteral("<p><b>%1</b></p>").arg(line.toHtmlEscaped());
            continue;
        }
        if (!inTable)
            html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
        inTable = true;
        html += QStringLiteral("<tr><td style=\"white-space:pre; padding-right:12px\">%1</td>"
                               "<td>%2</td></tr>")
                    .arg(line.left(tab).toHtmlEscaped(), line.mid(tab + 1).toHtmlEscaped());
    }
    if (inTable)
        html += QStringLiteral("</table>");
    return html + QStringLiteral("</qt>");
}

} // namespace

QString KeyHelp::Text() {
    QString lines = tr("按键说明\n\n"
                       "Ctrl+F\t到筛选框:按名字、启用、种类、等级、产地、战法或列传筛选;\n"
                       "\t↓ 或 Enter 到第一个结果,Esc 清除筛选\n"
                       "↑ ↓ PgUp PgDn Home End\t在列表中换宝物\n"
                       "Ctrl+Enter\t应用修改 (No.1-1保存修改)\n"
                       "Ctrl+Shift+Enter\t增加新宝物 (No.1 增加新宝物)\n"
                       "Delete\t删除列表中选中的宝物(列表中点右键也可以)\n"
                       "Ctrl+S\t保存数据 (No.E 保存数据)\n"
                       "Ctrl+Z\t撤销(先撤销编辑器中尚未应用的输入);Ctrl+Y 或 Ctrl+Shift+Z 重做\n"
                       "Tab、Shift+Tab\t在控件间移动;方向键在一组选项中换选项\n"
                       "图片选择\t单击预览,方向键移动,双击或 Enter 选用,Esc 取消\n");
    lines += tr("图片预览\tTab 到「替换图片…」「导出图片…」,空格按下\n");
#ifndef _WIN32
    lines += tr("Ctrl+Shift+O\t重新选择 Wine 前缀\n");
#endif
    lines += tr("F1\t本说明");
    return Table(lines);
}

} // namespace treasure::ui
