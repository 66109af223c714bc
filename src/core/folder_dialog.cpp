#include "core/folder_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <algorithm>

namespace zumar {

namespace {

// The modification date column of the file model, in the default locale.
class DatasLocais : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int papel) const override
    {
        const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (arquivos && papel == Qt::DisplayRole && indice.column() == 3)
            return QLocale().toString(arquivos->lastModified(mapToSource(indice)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(indice, papel);
    }
};

// Qt gives the list's columns and the side bar fixed widths that cut their texts: each column
// is widened to its title ("Data de modificação") and the date column to a whole date, as the
// view would draw it; the side bar to its longest entry (the home folder's name).
void alargaColunas(QFileDialog& dialogo)
{
    auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vista)
        return;
    QStyleOptionViewItem opcao;
    opcao.initFrom(vista);
    opcao.features = QStyleOptionViewItem::HasDisplay;
    opcao.text = QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
    const int data = vista->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opcao, QSize(), vista).width();
    QHeaderView* titulos = vista->header();
    for (int coluna = 0; coluna < titulos->count(); ++coluna)
        titulos->resizeSection(coluna, std::max({titulos->sectionSize(coluna), titulos->sectionSizeHint(coluna),
                                                 coluna == 3 ? data : 0}));
}

void alargaBarraLateral(QFileDialog& dialogo)
{
    auto* lado = dialogo.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!lado)
        return;
    lado->setMinimumWidth(lado->sizeHintForColumn(0) + 2 * lado->frameWidth()
                          + lado->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lado));
}

FolderDialogSeam::Handler& handler()
{
    static FolderDialogSeam::Handler h;
    return h;
}

} // namespace

QString FolderDialogSeam::escolhe(const QString& titulo, const QString& inicial)
{
    if (handler())
        return handler()(titulo, inicial);
    QFileDialog dialogo(QApplication::activeWindow(), titulo, inicial);
    preparaDialogoDePastas(dialogo);
    return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
}

void FolderDialogSeam::instala(Handler h)
{
    handler() = std::move(h);
}

void preparaDialogoDePastas(QFileDialog& dialogo)
{
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    dialogo.setProxyModel(new DatasLocais(&dialogo));
    alargaColunas(dialogo);
    alargaBarraLateral(dialogo);
}

} // namespace zumar
