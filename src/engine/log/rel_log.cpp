/*
 * Prints the error log as paged bands: the rows are copied out of the data set, split into runs
 * with equal file and then equal kind, and drawn from top to bottom. The drawing class keeps one
 * cursor, the vertical position on the current page; each band first makes sure it fits, draws
 * relative to the cursor and then moves it down by its own height. Drawing is handed to the
 * preview as a callback, so it can run again for each repaint, and each run starts from a fresh
 * copy of the rows and a fresh cursor.
 */
#include "engine/log/rel_log.h"

#include "core/data/data_set.h"
#include "core/data/error.h"
#include "engine/log/report_preview.h"

#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace zumar::errorlog {

namespace {

const QString kTitulo = QStringLiteral("Log de Erros da Geração de Arquivos do ZUM/AR");
// Lengths are in millimetres and are turned into device units when drawing. A4 is 297 mm high, so
// these margins leave 284.3 mm, and the page heading leaves 265 mm of that for bands.
constexpr double kMargemMm = 6.35;
constexpr double kCabecalhoPaginaMm = 19.3;
constexpr double kCabecalhoArquivoMm = 6.1;
constexpr double kCabecalhoTipoMm = 4.8;
constexpr double kResumoMm = 1.5;
constexpr double kValorMm = 22.0;   // where values start, right of the labels

// Band height, where the correction starts in it, how many lines each text may take and how
// a text too long for them is broken.
struct Bandas {
    // correcaoMm must leave room for the problem's lines above it, and detalheMm for the
    // correction's lines below it; raising linhas means raising both. With two lines the problem
    // has 10.8 - 1.4 = 9.4 mm.
    double detalheMm;
    double correcaoMm;
    int linhas;
    QTextOption::WrapMode quebra;
};
// Breaks between words where it can, and inside a word that is longer than a line, such as a path.
constexpr Bandas kDuasLinhas{20.4, 10.8, 2, QTextOption::WrapAtWordBoundaryOrAnywhere};
// Breaking anywhere fills the single line up to the right edge; a break between words would drop
// the whole last word instead of part of it.
constexpr Bandas kUmaLinha{10.3, 5.8, 1, QTextOption::WrapAnywhere};

struct LinhaLog {
    QString arquivo;
    QString tipo;
    QString problema;
    QString correcao;
};

std::vector<LinhaLog> linhasDoLog(const data::DataSet& log)
{
    std::vector<LinhaLog> linhas;
    // A log that was never opened gives no rows, so the report is just the page heading and the
    // closing rule. The test comes before the column lookups, which throw when a column is absent.
    if (!log.active())
        return linhas;
    const int arquivo = log.fieldIndexOrThrow(QStringLiteral("ARQUIVO"));
    const int tipo = log.fieldIndexOrThrow(QStringLiteral("TIPOERRO"));
    const int problema = log.fieldIndexOrThrow(QStringLiteral("PROBLEMA"));
    const int correcao = log.fieldIndexOrThrow(QStringLiteral("CORRECAO"));
    for (int l = 0; l < log.recordCount(); ++l)
        linhas.push_back({log.valueAt(l, arquivo).toString(), log.valueAt(l, tipo).toString(),
                          log.valueAt(l, problema).toString(), log.valueAt(l, correcao).toString()});
    return linhas;
}

// "Roman 20cpi" is a printer's font: a fixed-pitch face narrowed to twenty characters per
// inch at 8 points stands in for it, so a full problem text still fits in two lines.
QFont fonte(double pontos, bool negrito = false)
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    // The hint steers Qt to another typewriter face when the named family is not installed.
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(pontos);
    f.setStretch(75);
    f.setBold(negrito);
    return f;
}

// Lays the bands out top to bottom, starting a page when a band does not fit.
class Desenhista {
public:
    // Opens the first page too: the painter must be active before the heading can be drawn, so
    // callers ask for a new page just for later ones.
    Desenhista(QPagedPaintDevice& dispositivo, const Bandas& bandas)
        : m_dispositivo(dispositivo), m_bandas(bandas), m_pontosPorMm(dispositivo.logicalDpiY() / 25.4)
    {
        if (!m_pintor.begin(&dispositivo))
            throw Error(QStringLiteral("Não foi possível gerar o relatório do log de erros."));
        cabecalhoPagina();
    }

    void novaPagina()
    {
        m_dispositivo.newPage();
        cabecalhoPagina();
    }

    // Starts a page for a group that does not fit on this one but fits on an empty page.
    void mantemJuntos(double alturaMm)
    {
        // A group taller than an empty page would not fit after a break either, so it starts where
        // it is and flows on. With two-line bands, 12 rows need 4.8 + 12 * 20.4 = 249.6 mm and are
        // kept together; 13 need 270 mm, more than the 265 available, and are split between rows.
        const double livreNaPaginaVazia = m_dispositivo.height() - mm(kCabecalhoPaginaMm);
        if (m_y + mm(alturaMm) > m_dispositivo.height() && mm(alturaMm) <= livreNaPaginaVazia)
            novaPagina();
    }

    void cabecalhoArquivo(const QString& arquivo)
    {
        reserva(kCabecalhoArquivoMm);
        linha(0.5, Qt::SolidLine);
        texto(QStringLiteral("Arquivo:"), 0, 1.5, fonte(8, true), Qt::black, 1, QTextOption::WrapAnywhere);
        texto(arquivo, kValorMm, 1.5, fonte(8, true), Qt::black, 1, QTextOption::WrapAnywhere);
        m_y += mm(kCabecalhoArquivoMm);
    }

    void cabecalhoTipo(const QString& tipo)
    {
        reserva(kCabecalhoTipoMm);
        texto(QStringLiteral("Tipo de Erro:"), 0, 0.8, fonte(8), Qt::black, 1, QTextOption::WrapAnywhere);
        texto(tipo, kValorMm, 0.8, fonte(8), Qt::black, 1, QTextOption::WrapAnywhere);
        m_y += mm(kCabecalhoTipoMm);
    }

    void detalhe(const LinhaLog& linhaLog)
    {
        reserva(m_bandas.detalheMm);
        linha(0.6, Qt::DotLine);
        const double problemaMm = 1.4;
        texto(QStringLiteral("Problema"), 0, problemaMm, fonte(8), Qt::red, 1, QTextOption::WrapAnywhere);
        texto(linhaLog.problema, kValorMm, problemaMm, fonte(8), Qt::red, m_bandas.linhas, m_bandas.quebra);
        texto(QStringLiteral("Solução"), 0, m_bandas.correcaoMm, fonte(8), Qt::blue, 1, QTextOption::WrapAnywhere);
        texto(linhaLog.correcao, kValorMm, m_bandas.correcaoMm, fonte(8), Qt::blue, m_bandas.linhas, m_bandas.quebra);
        m_y += mm(m_bandas.detalheMm);
    }

    void resumo()
    {
        reserva(kResumoMm);
        linha(0.5, Qt::SolidLine);
        m_y += mm(kResumoMm);
    }

private:
    double mm(double milimetros) const { return milimetros * m_pontosPorMm; }

    void cabecalhoPagina()
    {
        m_y = 0;
        m_pintor.setFont(fonte(20, true));
        m_pintor.setPen(Qt::black);
        m_pintor.drawText(QRectF(0, 0, m_dispositivo.width(), mm(kCabecalhoPaginaMm)), Qt::AlignCenter, kTitulo);
        m_y = mm(kCabecalhoPaginaMm);
    }

    // Call this before drawing a band, never halfway: it may reset the cursor to the top of a new
    // page. Because the whole height is reserved, a band is not split over two pages.
    void reserva(double alturaMm)
    {
        if (m_y + mm(alturaMm) > m_dispositivo.height())
            novaPagina();
    }

    void linha(double yMm, Qt::PenStyle estilo)
    {
        QPen caneta(Qt::black, mm(estilo == Qt::DotLine ? 0.2 : 0.3), estilo);
        m_pintor.setPen(caneta);
        const double y = m_y + mm(yMm);
        m_pintor.drawLine(QPointF(0, y), QPointF(m_dispositivo.width(), y));
    }

    // Draws at most `linhas` lines of `valor` from (xMm, yMm) of the band to the right edge;
    // what does not fit is left out, not drawn outside the box.
    void texto(const QString& valor, double xMm, double yMm, const QFont& f, const QColor& cor, int linhas,
               QTextOption::WrapMode quebra)
    {
        // Passing the device makes the text be measured at its resolution and not the screen's, so
        // line breaks match what is printed.
        QTextLayout layout(valor, f, &m_dispositivo);
        QTextOption opcao;
        opcao.setWrapMode(quebra);
        layout.setTextOption(opcao);
        layout.beginLayout();
        double y = 0;
        for (int i = 0; i < linhas; ++i) {
            QTextLine linhaTexto = layout.createLine();
            // The text ran out before the allowed number of lines.
            if (!linhaTexto.isValid())
                break;
            linhaTexto.setLineWidth(m_dispositivo.width() - mm(xMm));
            linhaTexto.setPosition(QPointF(0, y));
            y += linhaTexto.height();
        }
        layout.endLayout();
        m_pintor.setPen(cor);
        layout.draw(&m_pintor, QPointF(mm(xMm), m_y + mm(yMm)));
    }

    QPagedPaintDevice& m_dispositivo;
    const Bandas& m_bandas;
    QPainter m_pintor;
    double m_pontosPorMm;
    double m_y = 0;
};

// Finds the end of the run of neighbours equal to the first row; nothing is sorted. Files A, A, B,
// A therefore give three groups, and A is headed twice.
template <typename It, typename Campo>
It fimDoGrupo(It inicio, It fim, Campo campo)
{
    return std::find_if(inicio, fim, [&](const LinhaLog& l) { return campo(l) != campo(*inicio); });
}

} // namespace

void RelLog::imprime() const
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMargemMm, kMargemMm, kMargemMm, kMargemMm), QPageLayout::Millimeter));
    // The callback holds this object by pointer, so the object must live until the preview
    // returns.
    PreviewSeam::mostra(impressora, [this](QPrinter& destino) { desenha(destino); });
}

void RelLog::desenha(QPagedPaintDevice& dispositivo) const
{
    const Bandas& bandas = m_detalhe == Detalhe::DuasLinhas ? kDuasLinhas : kUmaLinha;
    const std::vector<LinhaLog> linhas = linhasDoLog(m_log);
    const auto arquivoDe = [](const LinhaLog& l) { return l.arquivo; };
    const auto tipoDe = [](const LinhaLog& l) { return l.tipo; };

    Desenhista desenho(dispositivo, bandas);
    for (auto arquivo = linhas.begin(); arquivo != linhas.end();) {
        const auto fimArquivo = fimDoGrupo(arquivo, linhas.end(), arquivoDe);
        if (arquivo != linhas.begin())
            desenho.novaPagina();
        desenho.cabecalhoArquivo(arquivo->arquivo);
        for (auto tipo = arquivo; tipo != fimArquivo;) {
            // Bounded by the file's end, so an equal kind at the start of the next file is not
            // joined to this group.
            const auto fimTipo = fimDoGrupo(tipo, fimArquivo, tipoDe);
            desenho.mantemJuntos(kCabecalhoTipoMm + (fimTipo - tipo) * bandas.detalheMm);
            desenho.cabecalhoTipo(tipo->tipo);
            for (auto linha = tipo; linha != fimTipo; ++linha)
                desenho.detalhe(*linha);
            tipo = fimTipo;
        }
        arquivo = fimArquivo;
    }
    desenho.resumo();
}

void imprimeLog(const data::DataSet& log)
{
    RelLog(log, Detalhe::DuasLinhas).imprime();
}

} // namespace zumar::errorlog
