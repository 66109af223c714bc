#include "core/data/data_set.h"
#include "core/data/format_settings.h"
#include "core/helpers.h"
#include "engine/engine.h"
#include "engine/siap/value_format.h"
#include "engine/writers/accounting/asset_maps.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

// Alias p: the asset (PT_CADPAT). The asset number ties vehicles, locations and movements to
// their asset record: entity and asset code, eight digits each.
const char* const kNumeroBem =
    "(right('00000000'||p.EMPRESA_PAT ,8)||right('00000000'||p.CODIGO_PAT,8)) as Codigo";
// The description is a text blob, read whole and cut here to its first 1,024 characters: a
// substring in the query would make a temporary blob for every row, kept until the end of the
// transaction (on disk once a large register passes the engine's temporary cache).
const char* const kDescricao = "p.DISCR_PAT as Descricao";

QString descricaoDoBem(const data::DataSet& linha)
{
    return linha.text(u"Descricao"_qs).left(1024);
}
// The asset's classifications, shared by the asset and the movement files.
const char* const kClasses =
    "CASE WHEN p.orig_pat IN ('O','L','E') THEN 2 ELSE 1 END as TipoPropriedade,"
    " CASE WHEN p.CODIGO_CPL_PAT LIKE '1231%' THEN 1 WHEN p.CODIGO_CPL_PAT LIKE '1232%' THEN 2"
    " WHEN p.CODIGO_CPL_PAT LIKE '1241%' THEN 3 END as NaturezaBem,"
    " CASE WHEN upper(p.TIPO_L10406_ART99) LIKE '%COMUM%' THEN 2 WHEN upper(p.TIPO_L10406_ART99) LIKE '%ESPECIAL%' THEN 3"
    " WHEN upper(p.TIPO_L10406_ART99) LIKE '%DOMINICAL%' THEN 1 END as TipoUtilizacao";

// The court's fuel code of the vehicle's fuel letter; any other letter, or none, is "7".
const std::pair<const char*, const char*> kCombustiveis[] = {{"F", "8"}, {"D", "3"}, {"G", "1"}, {"A", "2"}};

QString tipoCombustivel()
{
    QString caso = u"CASE v.COMBUSTIVEL"_qs;
    for (const auto& [letra, codigo] : kCombustiveis)
        caso += u" WHEN '"_qs + QLatin1String(letra) + u"' THEN '"_qs + QLatin1String(codigo) + u'\'';
    return caso + u" ELSE '7' END as TipoCombustivel"_qs;
}

// Coordinates carry a decimal point whatever the locale renders.
QString comPonto(const QString& numero)
{
    return QString(numero).replace(FormatSettings::current().decimalSeparator, u'.');
}

QString maiusculasAZ(QString texto)
{
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return texto;
}

const Campo kBem[] = {
    {"Codigo", "Codigo"},
    {"TipoPropriedade", "TipoPropriedade"},
    {"NaturezaBem", "NaturezaBem"},
    {"TipoUtilizacao", "TipoUtilizacao"},
    {"InstrumentoDestinacao", "InstrumentoDestinacao"},
    {"Cessionario", "Cessionario"},
    {"CNPJCessionario", "CNPJCessionario", Formato::Digitos},
};

const Campo kVeiculo[] = {
    {"CodigoBem", "Codigo"},
    {"Ano", "ANO"},
    {"TipoCombustivel", "TipoCombustivel"},
    {"CodigoFIPE", "CodigoFIPE"},
    {"Renavan", "RENAVAM"},
};

const Campo kImovel[] = {
    {"CodigoBem", "Codigo"},
    {"Data", "DATA", Formato::Data, 10},
    {"Logradouro", "Logradouro"},
    {"NumeroLogradouro", "NumeroLogradouro"},
    {"Complemento", "Complemento"},
    {"Bairro", "Bairro"},
    {"CEP", "CEP"},
};

const Campo kMovimento[] = {
    {"CodigoBem", "Codigo"},
    {"Data", "DATA", Formato::Data, 10},
    {"ContaContabil", "ContaContabil"},
    {"Valor", "Valor", Formato::Valor, 20},
};

} // namespace

// The entity's whole asset register, whatever the month.
void MotorGerador::geraBemPatrimonial()
{
    const QString sql = u"select "_qs + QLatin1String(kNumeroBem) + u", "_qs + QLatin1String(kDescricao)
        + u", p.CODIGO_PAT, "_qs + QLatin1String(kClasses)
        + u", cast(null as varchar(2)) as InstrumentoDestinacao, p.CODIGO_CPL_PAT as plano,"
          " t.TITCO as planonome,"
          " p.NOME_DOACAO_PAT as Cessionario, p.CPFCNPJ_DOACAO_PAT as CNPJCessionario"
          " from PT_CADPAT p left join CONPLA_TCE t on t.BALCO =p.CODIGO_CPL_PAT and t.DB = p.DB"
          " where p.empresa_pat = "_qs + numeroSql(Entidade) + u" order by p.CODIGO_PAT"_qs;
    const int ano = anoLayout();
    geraRegistros(*this, u"BemPatrimonial"_qs, sql, [this, ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        const QString codigo = linha.text(u"CODIGO_PAT"_qs);
        preencheCampos(tabela, kBem, linha, ano);
        const QString lida = descricaoDoBem(linha);
        const QString descricao = ano >= 2024 ? removeQuebrasLinha(removeAcentosAnsi(lida)) : lida;
        tabela.setField(u"Descricao"_qs, descricao);
        if (descricao.isEmpty())
            gravaErro(u"E"_qs, u"Patrimônio Cod. Bem: "_qs + codigo + u" sem descrição "_qs, u"Informe a descrição do Bem"_qs);
        // An account without its title in the court's plan is named by the description.
        const QString planoNome = linha.isNull(u"planonome"_qs) ? lida : linha.text(u"planonome"_qs);
        const QString categoria = codigoNaturezaBem(planoNome, linha.text(u"plano"_qs));
        tabela.setField(u"Categoria"_qs, categoria);
        if (categoria.isEmpty() || linha.text(u"NaturezaBem"_qs).isEmpty())
            gravaErro(u"E"_qs, u"Patrimônio Cod. Bem: "_qs + codigo + u" sem Cod. Patrimonial! "_qs,
                      u"Informe o Cod. Patrimonial do Bem.(aba tombamento)"_qs);
    });
}

// Vehicles linked to an asset of the entity, in the same database as the asset: an asset
// code repeated by another entity does not bring that entity's vehicles.
void MotorGerador::geraVeiculoEquipamento()
{
    const QString sql = u"select p.CODIGO_PAT, "_qs + QLatin1String(kNumeroBem) + u", "_qs + QLatin1String(kDescricao)
        + u", v.ANO, "_qs + tipoCombustivel()
        + u", v.FIPE_CODMODELO as CodigoFIPE, v.PLACA, v.RENAVAM, v.MODELO"
          " from VEICULO v left join PT_CADPAT p on p.CODIGO_PAT =v.CODIGO_BEM_PAR and p.DB = v.DB"
          " where p.empresa_pat = "_qs + numeroSql(Entidade) + u" ORDER BY 1, v.PK_VEICULO"_qs;
    const int ano = anoLayout();
    const bool checaFipe = Ano.toInt() < 2024;
    geraRegistros(*this, u"VeiculoEquipamento"_qs, sql,
                  [this, ano, checaFipe](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      const QString placa = linha.text(u"PLACA"_qs);
                      const QString veiculo = u"Veiculo "_qs + linha.text(u"MODELO"_qs) + u" - "_qs + placa;
                      if (linha.text(u"ANO"_qs).isEmpty())
                          gravaErro(u"E"_qs, veiculo + u" sem ano informado"_qs, u"Informe o ano do veiculo"_qs);
                      if (checaFipe && linha.text(u"CodigoFIPE"_qs).isEmpty())
                          gravaErro(u"E"_qs, veiculo + u" sem Cod. FIPE informado"_qs, u"Informe o Cod. FIPE do veiculo"_qs);
                      if (placa.isEmpty())
                          gravaErro(u"E"_qs, veiculo + u" sem Placa informado"_qs, u"Informe o placa do veiculo"_qs);
                      if (linha.text(u"RENAVAM"_qs).isEmpty())
                          gravaErro(u"E"_qs, veiculo + u" sem RENAVAM informado"_qs, u"Informe o RENAVAM do veiculo"_qs);
                      preencheCampos(tabela, kVeiculo, linha, ano);
                      tabela.setField(u"Descricao"_qs, descricaoDoBem(linha));
                      tabela.setField(u"Placa"_qs, maiusculasAZ(siap::removeAcentos(placa)));
                  });
}

// The address of each real-estate asset of the entity (account 1232 as stored).
void MotorGerador::geraLocalizacaoImovel()
{
    const QString sql = u"select p.CODIGO_PAT, "_qs + QLatin1String(kNumeroBem)
        + u", p.DATAE_PAT as DATA, r.DESCRICAO as Logradouro, p.NUMERO_RUA_PAT as NumeroLogradouro,"
          " p.COMP_RUA_PAT as Complemento, b.DESCRICAO as Bairro, t.COCEP as CEP,"
          " p.LATITUDE_PAT as Latitude, p.LONGITUDE_PAT as Longitude"
          " from PT_CADPAT p"
          " left join CADRUA r on r.CODIGO =p.CODIGO_RUA_PAT and r.DB = p.DB"
          " left join CADBAIRRO b on b.CODIGO =p.CODIGO_BAIRRO_PAT and b.DB = p.DB"
          " left join TABMUNICIPIO t on t.UF =UF_PAT AND t.CODIGO = p.CIDADE_PAT and t.DB = p.DB"
          " WHERE p.CODIGO_CPL_PAT LIKE '1232%' and p.empresa_pat = "_qs + numeroSql(Entidade) + u" ORDER BY 1"_qs;
    const int ano = anoLayout();
    geraRegistros(*this, u"LocalizacaoImovel"_qs, sql, [this, ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        const QString imovel = u"Imóvel do Patrimônio Cod. Bem: "_qs + linha.text(u"CODIGO_PAT"_qs);
        if (linha.text(u"Logradouro"_qs).isEmpty())
            gravaErro(u"E"_qs, imovel + u" sem endereço! "_qs, u"Informe o endereço do Bem.(aba bens imoveis)"_qs);
        if (linha.text(u"NumeroLogradouro"_qs).isEmpty())
            gravaErro(u"E"_qs, imovel + u" sem nº do endereço "_qs, u"Informe o nº do endereço do Bem.(aba bens imoveis)"_qs);
        preencheCampos(tabela, kImovel, linha, ano);
        tabela.setField(u"Latitude"_qs, comPonto(linha.text(u"Latitude"_qs)));
        tabela.setField(u"Longitude"_qs, comPonto(linha.text(u"Longitude"_qs)));
    });
}

// Every movement up to the end of the month, kinds "S" and "C" aside; a movement belongs to
// the asset of its code in its own database.
void MotorGerador::geraMovimentacaoBem()
{
    const QString sql = u"select p.CODIGO_PAT, "_qs + QLatin1String(kNumeroBem)
        + u", m.DATA_MOV as DATA, m.CODIGO_CPL_MOV as ContaContabil, "_qs + QLatin1String(kClasses)
        + u", m.VALOR_MOV as Valor, m.INCORPORA_MOV, m.TIPO_MOV, p.ORIG_PAT, m.DEPRECIACAO_MOV"
          " from PT_CADPAT p inner join PT_MOVBEM m on m.CODIGO_PAT_MOV =p.CODIGO_PAT and m.DB = p.DB"
          " WHERE m.TIPO_MOV NOT in('S','C') and p.empresa_pat = "_qs + numeroSql(Entidade)
        + u"  and m.data_mov <= '"_qs + QString(dtfim).replace(u"'"_qs, u"''"_qs) + u"' ORDER BY 1,3, m.PK_PT_MOVBEM"_qs;
    const int ano = anoLayout();
    geraRegistros(*this, u"MovimentacaoBem"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kMovimento, linha, ano);
        const ClassesDoBem classes{linha.text(u"TipoPropriedade"_qs), linha.text(u"NaturezaBem"_qs),
                                   linha.text(u"TipoUtilizacao"_qs)};
        tabela.setField(u"Tipo"_qs, codigoTipoMovimentacaoBem(linha.text(u"ORIG_PAT"_qs), linha.text(u"TIPO_MOV"_qs),
                                                             linha.text(u"DEPRECIACAO_MOV"_qs), classes,
                                                             linha.text(u"Valor"_qs)));
        tabela.setField(u"TipoIncorporacao"_qs, linha.text(u"INCORPORA_MOV"_qs) == u"S" ? u"1"_qs : u"2"_qs);
    });
}

} // namespace zumar::engine
