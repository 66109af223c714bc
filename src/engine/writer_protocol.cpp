#include "engine/writer_protocol.h"

#include "core/data/design_flags.h"
#include "core/data/format_settings.h"
#include "core/dm.h"
#include "engine/engine.h"
#include "engine/siap/xml_file.h"
#include "engine/status_icons.h"
#include "engine/table_dump.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QTreeWidget>
#include <chrono>

namespace zumar::engine {

namespace {

const QString kSeparadorSql = QStringLiteral(" ------------------- ");
constexpr qint64 kIntervaloBomba = 16;   // ms

qint64 relogioPadrao()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

RelogioBomba g_relogio = relogioPadrao;

qint64 relogioBomba()
{
    return g_relogio();
}

struct Status {
    const char* texto;
    int imagem;
    StatusArquivo icone;
};

const Status kSucesso{"Arquivo Gerado com Sucesso", 1, StatusArquivo::Sucesso};
const Status kIndicativos{"Arquivo com Erros Indicativos", 0, StatusArquivo::ErrosIndicativos};
const Status kImpeditivos{"Arquivo com Erros Impeditivos", 4, StatusArquivo::ErrosImpeditivos};
const Status kSemRegistros{"Arquivo sem Registros", 2, StatusArquivo::SemRegistros};
const Status kNaoGerado{"Arquivo não Gerado", 4, StatusArquivo::ErrosImpeditivos};

void marca(QTreeWidgetItem& linha, const Status& status)
{
    marcaStatus(linha, QString::fromUtf8(status.texto), status.icone, status.imagem);
}

// The bar lies in a transparent cell widget: the view shows cell widgets itself, so only a
// child can stay hidden until the query has run.
QProgressBar* criaBarra(QTreeWidget& lista, QTreeWidgetItem& linha)
{
    auto* celula = new QWidget;
    auto* layout = new QHBoxLayout(celula);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QProgressBar(celula);
    barra->setObjectName(QStringLiteral("pb"));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    barra->setFont(fonte);
    barra->setTextVisible(true);
    barra->setStyleSheet(QStringLiteral(
        "QProgressBar { color: rgb(0, 128, 128); border: 1px solid black; text-align: center; }"
        " QProgressBar::chunk { background: rgb(0, 128, 128); }"));
    barra->hide();
    layout->addWidget(barra);
    lista.setItemWidget(&linha, ColStatus, celula);
    return barra;
}

QString tamanhoKb(qint64 bytes)
{
    const QString texto = QString::number(static_cast<double>(bytes) / 1024.0, 'f', 3);
    return QString(texto).replace(u'.', FormatSettings::current().decimalSeparator) + QStringLiteral(" Kb");
}

} // namespace

void defineRelogioBomba(RelogioBomba relogio)
{
    g_relogio = relogio ? relogio : relogioPadrao;
}

QString MotorGerador::caminhoArquivo(const QString& pasta, const QString& arquivo) const
{
    return Caminho + pasta + u'/' + arquivo;
}

bool MotorGerador::iniciaArquivo(const QString& pasta, const QString& arquivo)
{
    // The previous run's file stays until its replacement is complete.
    if (!arquivoMarcado(pasta, arquivo))
        return false;
    if (Cancelar) {
        m_arquivoBarrado = m_arquivoBarrado || !m_contando;
        return false;
    }
    if (m_contando) {
        m_marcados << pasta + u'/' + arquivo;
        return false;
    }
    Arquivo = arquivo;
    m_arquivoAberto = true;
    auto* lista = qobject_cast<QTreeWidget*>(tela.lstArqs);
    ilst = nullptr;
    pb = nullptr;
    if (lista) {
        ilst = new QTreeWidgetItem(lista, {arquivo, QString(), pasta});
        ilst->setToolTip(0, arquivo);
        pb = criaBarra(*lista, *ilst);
        m_rolaLista = true;
        alargaColunas(*ilst);
    }
    serveTela();
    if (lista)
        lista->setFocus();
    Erro = false;
    ErroTipo.clear();
    return true;
}

void MotorGerador::ecoaSql(const QString& sql)
{
    comandoMemo(QStringLiteral("ADICIONAR"), kSeparadorSql, tela.MemoSql);
    comandoMemo(QStringLiteral("ADICIONAR"), sql, tela.MemoSql);
}

void MotorGerador::substituiEcoSql(const QString& sql)
{
    comandoMemo(QStringLiteral("SUBSTITUIR"), sql, tela.MemoSql);
}

// The echo differs per layout year: none before 2024, after the query in 2024, before it later.
void MotorGerador::abreConsulta(const QString& sql, bool filtraEntidade)
{
    serveTela();
    if (anoLayout() >= 2025)
        ecoaSql(sql);
    CdsGeral.setFilter({});
    CdsGeral.close();
    CdsGeral.setSql(sql);
    CdsGeral.open();
    if (anoLayout() == 2024)
        ecoaSql(sql);
    if (filtraEntidade && Entidade.isEmpty())
        Entidade = QStringLiteral("0");
    CdsGeral.first();
    m_linhasLidas = 0;
    if (pb) {
        pb->setMaximum(CdsGeral.recordCount());
        pb->setValue(0);
        pb->show();
    }
}

// A pump for every row, or every file, would cost more than a small file itself (the list
// repaints its visible rows): the screen is served once 16 ms have passed. Cancel, seen only
// in a pump, still stops the writer at the row it was pressed in.
bool MotorGerador::telaDevida() const
{
    return relogioBomba() - m_ultimaBomba >= kIntervaloBomba;
}

void MotorGerador::serveTela()
{
    if (telaDevida())
        bombeia();
}

void MotorGerador::bombeia()
{
    rolaLista();
    processaMensagens();
    m_ultimaBomba = relogioBomba();
}

// Scrolling lays out every row of the list: done when the screen is served, not at each file.
void MotorGerador::rolaLista()
{
    if (!m_rolaLista)
        return;
    m_rolaLista = false;
    if (auto* lista = qobject_cast<QTreeWidget*>(tela.lstArqs); lista && ilst)
        lista->scrollToItem(ilst);
}

// The bar moves with the pumps and takes its last position on the last row.
void MotorGerador::proximoRegistro()
{
    CdsGeral.next();
    ++m_linhasLidas;
    const bool devida = telaDevida();
    if (devida || CdsGeral.eof())
        comandoProgresso(QStringLiteral("POSICAO"), m_linhasLidas, pb);
    if (devida)
        bombeia();
}

void MotorGerador::finalizaArquivo(const QString& pasta, const QString& arquivo, const layouts::RecordTable& tabela,
                                   int registros)
{
    if (DesignFlags::current().design) {
        const QString copias = QDir::tempPath() + u'/' + DM->CadCli->Estado() + u'/';
        QDir().mkpath(copias);
        salvaTabela(tabela, copias + arquivo);
    }
    const QString destino = caminhoArquivo(pasta, arquivo);
    const bool continuo = m_continuo && m_tabelaContinua == &tabela;
    // A cancelled run writes nothing more, not even a file without records.
    QString motivo;
    const bool gravado = !Cancelar
        && (continuo ? m_continuo->conclui(&motivo) : siap::gravaXML(Caminho + pasta + u'/', arquivo, tabela, envelope(), &motivo));
    if (continuo)
        encerraGravacaoContinua();
    m_arquivoAberto = false;
    m_arquivoBarrado = m_arquivoBarrado || Cancelar;
    if (gravado)
        ++m_concluidos;
    else if (!Cancelar) {
        ArquivosNaoGerados << pasta + u'/' + arquivo;
        if (!MotivosNaoGerados.contains(motivo))
            MotivosNaoGerados << motivo;
    }
    if (pb)
        pb->hide();
    completaLinha(destino, registros, gravado, tabela.rowCount() == 0);
    if (!Cancelar)
        comandoProgresso(QStringLiteral("INCREMENTAR"), {}, tela.p3);
    serveTela();
    Erro = false;
}

siap::Envelope MotorGerador::envelope() const
{
    return {codUnidCARDUG, Ano, Encerramento ? QStringLiteral("13") : MesRef};
}

void MotorGerador::gravaAoPostar(layouts::RecordTable& tabela, const QString& pasta, const QString& arquivo)
{
    encerraGravacaoContinua();
    if (DesignFlags::current().design || tabela.ordenada())
        return;
    m_continuo = std::make_unique<siap::ArquivoXml>(Caminho + pasta + u'/', arquivo, tabela.fields(), envelope());
    m_tabelaContinua = &tabela;
    tabela.enviaPara([xml = m_continuo.get()](const std::vector<QString>& valores) { xml->acrescenta(valores); });
}

void MotorGerador::encerraGravacaoContinua()
{
    if (m_tabelaContinua)
        m_tabelaContinua->enviaPara({});
    m_tabelaContinua = nullptr;
    m_continuo.reset();
}

void MotorGerador::completaLinha(const QString& arquivo, int registros, bool gravado, bool vazio)
{
    if (!ilst)
        return;
    const QFileInfo info(arquivo);
    const qint64 bytes = vazio || !gravado || !info.exists() ? 0 : info.size();
    ilst->setText(ColRegistros, QString::number(registros));
    ilst->setText(ColData, QDate::currentDate().toString(FormatSettings::current().shortDateFormat));
    ilst->setText(ColTamanho, tamanhoKb(bytes));
    if (!gravado) {   // a file the cancel kept from the disk is marked with the files not reached
        if (!Cancelar)
            marca(*ilst, kNaoGerado);
        return;
    }
    if (!Erro)
        marca(*ilst, kSucesso);
    else if (ErroTipo == u"I")
        marca(*ilst, kIndicativos);
    else if (ErroTipo == u"E")
        marca(*ilst, kImpeditivos);
    // A blocking problem must not pass for an empty success.
    if (registros == 0 && !(Erro && ErroTipo == u"E"))
        marca(*ilst, kSemRegistros);
}

} // namespace zumar::engine
