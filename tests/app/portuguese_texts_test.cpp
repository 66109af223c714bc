#include "core/folder_dialog.h"
#include "core/portuguese_texts.h"
#include "engine/log/report_preview.h"
#include "support/qt_printers.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QSettings>
#include <QUrl>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

TEST(PortugueseTexts, QtsOwnButtonsSpeakPortuguese)
{
    zumar::instalaTextosPortugues();
    QMessageBox box(QMessageBox::Question, u"Atenção"_qs, u"Continuar?"_qs, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), u"&Sim"_qs);
    EXPECT_EQ(box.button(QMessageBox::No)->text(), u"&Não"_qs);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), u"Ok"_qs);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), u"Cancelar"_qs);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text(), u"Fechar"_qs);
}

// The folder chooser and the print preview are Qt's own: Qt's Brazilian translations speak
// for them, while the table keeps its own texts ("Ok", not Qt's "OK").
TEST(PortugueseTexts, QtsOwnDialogsSpeakPortuguese)
{
    zumar::instalaTextosPortugues();
    QFileDialog pastas;
    pastas.setOption(QFileDialog::DontUseNativeDialog);
    pastas.setFileMode(QFileDialog::Directory);
    EXPECT_EQ(pastas.findChild<QLabel*>(u"lookInLabel"_qs)->text(), u"Procurar em:"_qs);
    EXPECT_EQ(pastas.findChild<QToolButton*>(u"newFolderButton"_qs)->toolTip(), u"Criar nova pasta"_qs);
    EXPECT_EQ(pastas.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->text(), u"Es&colher"_qs);

    QPrinter impressora;
    QPrintPreviewDialog previa(&impressora);
    QStringList textos;
    for (const QAction* acao : previa.findChildren<QAction*>())
        textos << acao->text();
    EXPECT_TRUE(textos.contains(u"Próxima página"_qs)) << textos.join(u", "_qs).toStdString();
    EXPECT_FALSE(textos.contains(u"Next page"_qs));

    QDialogButtonBox botoes(QDialogButtonBox::Ok);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Ok)->text(), u"Ok"_qs);
}

// The folder chooser lists a folder as "Pasta" and its date as dd/MM/yyyy ("Folder" and
// "17 Dec 2026" before); the preview's zoom box writes and takes the decimal comma.
TEST(PortugueseTexts, FolderChooserAndZoomBoxWriteAsBrazilDoes)
{
    zumar::instalaTextosPortugues();
    QTemporaryDir raiz;
    ASSERT_TRUE(QDir(raiz.path()).mkdir(u"dezembro"_qs));
    QFileDialog pastas(nullptr, u"Pasta"_qs, raiz.path());
    zumar::preparaDialogoDePastas(pastas);
    auto* arquivos = pastas.findChild<QFileSystemModel*>();
    ASSERT_NE(arquivos, nullptr);
    const QModelIndex dentro = arquivos->index(raiz.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return arquivos->rowCount(dentro) > 0; }, 5000));
    const QModelIndex pasta = pastas.proxyModel()->mapFromSource(arquivos->index(raiz.path() + u"/dezembro"_qs));
    EXPECT_EQ(pasta.siblingAtColumn(2).data().toString(), u"Pasta"_qs);
    const QDateTime criada = arquivos->lastModified(arquivos->index(raiz.path() + u"/dezembro"_qs));
    EXPECT_TRUE(pasta.siblingAtColumn(3).data().toString().startsWith(criada.toString(u"dd/MM/yyyy"_qs)))
        << pasta.siblingAtColumn(3).data().toString().toStdString();
    // the date column opens wide enough for the whole date (it cut the year)
    auto* lista = pastas.findChild<QTreeView*>(u"treeView"_qs);
    ASSERT_NE(lista, nullptr);
    EXPECT_GE(lista->header()->sectionSize(3), static_cast<const QAbstractItemView*>(lista)->sizeHintForColumn(3));

    QPrinter impressora;
    QPrintPreviewDialog previa(&impressora);
    zumar::errorlog::zoomComVirgula(previa);
    auto* zoom = previa.findChild<QComboBox*>();
    auto* vista = previa.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_NE(zoom->findText(u"12,5%"_qs), -1);
    vista->setZoomMode(QPrintPreviewWidget::CustomZoom);
    vista->setZoomFactor(1.0);
    previa.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoom->lineEdit()->text() == u"100,0%"_qs; }, 5000))
        << zoom->lineEdit()->text().toStdString();
    zoom->lineEdit()->selectAll();
    QTest::keyClicks(zoom->lineEdit(), u"150,5"_qs);
    QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
    EXPECT_NEAR(vista->zoomFactor(), 1.505, 1e-6);
    EXPECT_FALSE(zoom->lineEdit()->text().contains(u'.'));
}

} // namespace

namespace {

// The folder chooser as a user with a long login name opens it: every column title and every
// side-bar entry is drawn whole ("Data de modificaç", the home folder's name cut).
TEST(PortugueseTexts, FolderChooserShowsItsTitlesAndSideBarWhole)
{
    zumar::instalaTextosPortugues();
    QTemporaryDir raiz;
    const QString casa = raiz.filePath(u"contabilidade.prefeitura.saojoao"_qs);
    ASSERT_TRUE(QDir().mkpath(casa));
    QSettings(QSettings::UserScope, u"QtProject"_qs).remove(u"FileDialog"_qs);   // a first opening: Qt's own widths
    QFileDialog pastas(nullptr, u"Pasta"_qs, raiz.path());
    // the side bar as Qt restores it for that user: the computer and the home folder
    pastas.setSidebarUrls({QUrl(u"file:"_qs), QUrl::fromLocalFile(casa)});
    zumar::preparaDialogoDePastas(pastas);
    pastas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pastas));

    auto* lista = pastas.findChild<QTreeView*>(u"treeView"_qs);
    ASSERT_NE(lista, nullptr);
    const QHeaderView* titulos = lista->header();
    ASSERT_EQ(titulos->model()->headerData(3, Qt::Horizontal).toString(), u"Data de modificação"_qs);
    for (int coluna = 0; coluna < titulos->count(); ++coluna)
        EXPECT_GE(titulos->sectionSize(coluna), titulos->sectionSizeHint(coluna))
            << titulos->model()->headerData(coluna, Qt::Horizontal).toString().toStdString();

    auto* lado = pastas.findChild<QAbstractItemView*>(u"sidebar"_qs);
    ASSERT_NE(lado, nullptr);
    QStringList entradas;
    for (int linha = 0; linha < lado->model()->rowCount(); ++linha) {
        const QModelIndex entrada = lado->model()->index(linha, 0);
        entradas << entrada.data().toString();
        EXPECT_GE(lado->viewport()->width(), lado->sizeHintForIndex(entrada).width()) << entrada.data().toString().toStdString();
    }
    EXPECT_TRUE(entradas.contains(u"contabilidade.prefeitura.saojoao"_qs)) << entradas.join(u", "_qs).toStdString();
}

} // namespace
