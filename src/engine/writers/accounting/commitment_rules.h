#pragma once

#include "engine/writers/record_writer.h"

#include <QString>
#include <QStringList>

// Rules that the current year's commitment files and the carried-over ones apply alike.
namespace zumar::engine::regras {

// "GL" gives "3", "ES" "2", anything else "1"; compared exactly, so "gl" or "GL " is "1".
QString tipoEmpenho(const QString& tpem);

// The settlement's document, for a VIEWLIQ row a of the commitment b: its kind ("1" invoice,
// "2" payroll, "3" receipt, "4" other), its number, and a column of its first invoice by number.
QString tipoDocumentoLiquidacao();
QString numeroDocumentoLiquidacao();
QString primeiraNota(const char* coluna);

// How the allocation (c by default) joins the commitment (b by default). The month's files reach it by its key from each
// commitment the month selects: the index on the commitment's foreign key would have Firebird
// start from every allocation of the entity instead. The carried-over files, whose filter keeps
// few allocations, let Firebird choose, and it starts from those.
enum class JuncaoDotacao { PelaChave, Livre };
QString juncaoDotacao(JuncaoDotacao juncao, const QString& despes = QStringLiteral("b"),
                      const QString& desdis = QStringLiteral("c"));

// FROM and joins of the payment splits a, with their commitment b and its allocation c.
QString fontePagamento(JuncaoDotacao juncao);

// Columns of a payment annulment that follow the return of an advance ("DA" in the commitment
// type column `tpem` of b): the annulment's own number (the commitment's, for a return), the
// annulled payment's number and what that payment paid. The annulled payment is the latest order
// that paid the annulled sub-commitment or, for a return, the advance's sub-commitment, so a
// sub-commitment paid by several orders does not fail the query.
QString numeroAnulacaoPagamento(const QString& tpem);
QString pagamentoAnulado(const QString& tpem);
QString valorPagamentoOriginal(const QString& tpem);

// Payment annulments: the negative splits that pass `filtro`, read into "tabela" through `colunas`
// (which reach the advance chain of b and the annulling sub-commitment e), then grouped by `grupo`
// with the annulled amounts summed as Valor.
QString consultaAnulacaoPagamento(const QStringList& colunas, const QString& filtro, const QStringList& grupo,
                                  JuncaoDotacao juncao);

// FROM and joins of the withholdings of completed payment orders: a the payment splits (one row
// per split that differs in more than its amount), b the commitment, c its allocation, d the
// order, dc the withholding of the paid sub-commitment, rd the revenue account record.
QString fonteRetencao();

// The withholdings that pass `filtro`, grouped by `colunas` with their amounts summed as Valor;
// `juncoes` joins further tables to those of fonteRetencao.
QString consultaRetencao(const QStringList& colunas, const QString& juncoes, const QString& filtro);

// Withholding annulments: the annulling withholdings that pass `filtro`, grouped by `colunas` (which
// end with "a.pkemp" and "ds.numsuba") with the annulled amount as Valor, beside ValorRetido, what
// the annulled sub-commitment withheld. ds is the annulling sub-commitment, dsa the annulled one.
QString consultaAnulacaoRetencao(const QStringList& colunas, const QString& filtro);

// Fills a withholding-annulment record: AnulacaoParcial "2" when the whole withheld amount is annulled.
PreencheRegistro preencheAnulacaoRetencao(std::span<const Campo> campos, int anoLayout);

} // namespace zumar::engine::regras
