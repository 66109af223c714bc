#include "engine/engine.h"

#include <QCheckBox>
#include <QGroupBox>

namespace zumar::engine {

namespace {

using layouts::from;
using layouts::kEveryYear;
using layouts::only;
using layouts::Years;

const QString kContabil = QStringLiteral("CONTÁBIL");

// Files whose box is not "chk" + the file name: file, box, group (null: any), layout years.
// The CONTÁBIL copies of budget files take the Module II box; the others are boxes whose
// name does not follow the rule but which the user expects to govern the file.
struct CaixaDoArquivo {
    const char* arquivo;
    const char* caixa;
    bool soContabil;
    Years anos;
};

const CaixaDoArquivo kCaixas[] = {
    {"Dotacao.xml", "chkDotacaoModuloII", true, kEveryYear},
    {"UnidadeOrcamentaria.xml", "chkUnidadeOrcamentariaModuloII", true, from(2024)},
    {"Programa.xml", "chkProgramaModuloII", true, from(2024)},
    {"Acao.xml", "chkAcaoModuloII", true, from(2024)},
    {"PlanoInterno.xml", "chkPlanoInternoModuloII", true, from(2024)},
    {"FonteRecursoProprio.xml", "chkFonteRecursoProprioModuloII", true, only(2024)},
    {"AutorizacaoLicencaAmbiental.xml", "chkLicencaAmbiental", false, kEveryYear},
    {"Convenios.xml", "chkConvenio", false, from(2024)},
    {"CreditoAdicional.xml", "chkcreditosuplementar", false, from(2024)},
    {"UnidadeOrcamentariaInicial.xml", "chkUnidadeOrcamentaria", false, from(2025)},
    {"ProgramaInicial.xml", "chkPrograma", false, from(2025)},
    {"AcaoInicial.xml", "chkAcao", false, from(2025)},
    {"PlanoInternoInicial.xml", "chkPlanoInterno", false, from(2025)},
    {"DotacaoInicial.xml", "chkDotacao", false, from(2025)},
    {"RepasseDuodecimo.xml", "ckRepasseDuoDecimo", false, from(2026)},
    {"RecebimentoDuodecimo.xml", "ckRecebimentoDuoDecimo", false, from(2026)},
    {"LimiteCreditoAdicional.xml", "ckLimiteCreditoAdicional", false, from(2026)},
};

QString nomeDaCaixa(int anoLayout, const QString& grupo, const QString& arquivo)
{
    for (const CaixaDoArquivo& c : kCaixas)
        if ((c.anos & only(anoLayout)) && (!c.soContabil || grupo == kContabil) && arquivo == QLatin1String(c.arquivo))
            return QLatin1String(c.caixa);
    return QStringLiteral("chk") + QString(arquivo).remove(QStringLiteral(".xml"));
}

QList<QGroupBox*> gruposDe(QObject* painel)
{
    return painel ? painel->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly) : QList<QGroupBox*>{};
}

QList<QCheckBox*> caixasDe(const QGroupBox* grupo)
{
    return grupo->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

bool MotorGerador::arquivoMarcado(const QString& grupo, const QString& arquivo) const
{
    const QString nome = nomeDaCaixa(anoLayout(), grupo, arquivo);
    for (const QGroupBox* g : gruposDe(tela.pnlArquivos))
        for (const QCheckBox* caixa : caixasDe(g))
            if (caixa->objectName().compare(nome, Qt::CaseInsensitive) == 0)
                return caixa->isChecked();
    return true;
}

// What the run will really write, so the bar ends full: a ticked box whose file no writer of
// the year produces adds nothing, a file without a box adds one.
int MotorGerador::contaArquivosMarcados()
{
    struct Contagem {
        MotorGerador& m;
        QString grupo = m.Tipo_Arq;
        ~Contagem()
        {
            m.m_contando = false;
            m.Tipo_Arq = grupo;
        }
    } contagem{*this};
    m_contando = true;
    m_marcados.clear();
    chamaEscritores(true);
    return static_cast<int>(m_marcados.size());
}

} // namespace zumar::engine
