// The budget structure files, initial (ORÇAMENTO) and in execution (CONTÁBIL), written by runs
// through the real screen on one fixture that holds both families of the plan listings.
#include "generator_fixture.h"

#include "core/dm.h"
#include "engine/writer_protocol.h"

#include <QCheckBox>
#include <QFile>

using namespace zumar;
using namespace zumar::engine;
using namespace zumar::test;

// Readable failures of the log rows.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texto, std::ostream* os) { *os << texto.toStdString(); }
QT_END_NAMESPACE

namespace {

constexpr int kPrefeitura = 4;   // entity 7, listed last by name
constexpr int kJaneiro = 0;
constexpr int kMarco = 2;
constexpr int kEncerramento = 12;

// @ANO@ the fiscal year, @ANT@ the year before, @P2@ and @P3@, @P6@ years after it.
// Entity 3, EXTRA 'S', unregistered laws and plan rows of another mode or period must stay out.
const char* const kFixture[] = {
    "update TABEMPRESA set CODAUDESP = '1234' where EMPRESA = 7",
    "update TABEMPRESA set CODAUDESP = '5678' where EMPRESA = 3",

    // Registers. Unit 020100 has a second, older name that only allocation 16 uses.
    "insert into TABUNIDADE (PK_TABUNIDADE, DB, CODLO, NOME, PODER, ORGAO, UNIDADE) values (1, 1, '020100', 'Secretaria de Educação', '02', '01', '00')",
    "insert into TABUNIDADE (PK_TABUNIDADE, DB, CODLO, NOME, PODER, ORGAO, UNIDADE) values (2, 1, '020200', 'Secretaria de Saúde', '02', '02', '00')",
    "insert into TABUNIDADE (PK_TABUNIDADE, DB, CODLO, NOME, PODER, ORGAO, UNIDADE) values (3, 1, '020300', 'Gabinete do Prefeito', '02', '03', '00')",
    "insert into TABUNIDADE (PK_TABUNIDADE, DB, CODLO, NOME, PODER, ORGAO, UNIDADE) values (4, 1, '090100', 'Autarquia', '09', '01', '00')",
    "insert into TABUNIDADE (PK_TABUNIDADE, DB, CODLO, NOME, PODER, ORGAO, UNIDADE) values (5, 1, '020400', 'Fundo Social', '02', '04', '00')",
    "insert into TABUNIDADE (PK_TABUNIDADE, DB, CODLO, NOME, PODER, ORGAO, UNIDADE) values (6, 1, '020100', 'Educação (antigo)', '02', '01', '00')",
    // Programme 2 has no objective; classifications 1, null and 2.
    "insert into TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, OBJETIVO, CLASSIF) values (1, 1, '0001', 'Garantir o ensino fundamental', 1)",
    "insert into TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, OBJETIVO, CLASSIF) values (2, 1, '0002', null, null)",
    "insert into TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, OBJETIVO, CLASSIF) values (3, 1, '0003', 'Gestão & controle', 2)",
    // Kinds 2, 1, null, 7 (neither project nor activity), 2, 2, 1.
    "insert into TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, NOME, TIPO) values (1, 1, '2001', 'Manutenção do ensino', 2)",
    "insert into TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, NOME, TIPO) values (2, 1, '1001', 'Construção de escola', 1)",
    "insert into TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, NOME, TIPO) values (3, 1, '2010', 'Atenção básica', null)",
    "insert into TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, NOME, TIPO) values (4, 1, '2099', 'Ação por decreto', 7)",
    "insert into TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, NOME, TIPO) values (5, 1, '2002', 'Gabinete', 2)",
    "insert into TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, NOME, TIPO) values (6, 1, '2003', 'Administração geral', 2)",
    "insert into TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, NOME, TIPO) values (7, 1, '1020', 'Vacinação', 1)",
    // Actions 2001 and 2099 of another database, of another kind and name: never read.
    "insert into TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, NOME, TIPO) values (8, 2, '2001', 'Ensino de outra base', 1)",
    "insert into TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, NOME, TIPO) values (9, 2, '2099', 'Decreto de outra base', 1)",
    "insert into TABACAO (PK_TABACAO, DB, NOME) values (1, 1, 'Manutenção do ensino fundamental')",
    "insert into TABACAO (PK_TABACAO, DB, NOME) values (2, 1, 'Construção da escola \"Vila Nova\"')",
    "insert into TABACAO (PK_TABACAO, DB, NOME) values (3, 1, 'Atenção básica à saúde')",
    "insert into TABACAO (PK_TABACAO, DB, NOME) values (4, 1, 'Ação criada por decreto')",
    "insert into TABACAO (PK_TABACAO, DB, NOME) values (5, 1, 'Gabinete')",

    // Allocations (columns below). 10 has changes in January and March; 11 matches two plan rows;
    // 12 has a source of 13 characters and a reduction; 13 was created by a decree under a
    // registered budget law, without a stored initial amount (its changes still count); 16 by a decree whose law is not registered; 14 is not a budget
    // allocation; 15 belongs to another entity.
#define DESDIS "insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, CODLO, PODER, ORGAO, UNIDADE, CATEGORIA," \
               " FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONCODIGO, FONGRUPO, FONRO, DOTAC, FK_TABUNIDADE, FK_TABACAO) values "
    DESDIS "(101, 1, 10, 7, 'N', '020100', '02', '01', '00', '3.3.90', '12', '361', '0001', '2001', '000', '1', '15000000000', 100.00, 1, 1)",
    DESDIS "(102, 1, 11, 7, 'N', '020100', '02', '01', '00', '4.4.90', '12', '365', '0001', '1001', '000', '1', '1500100', 5000.00, 1, 2)",
    DESDIS "(103, 1, 12, 7, 'N', '020200', '02', '02', '00', '3.3.90', '10', '301', '0002', '2010', '002', '1', '1600000000012', 800.00, 2, 3)",
    DESDIS "(104, 1, 13, 7, 'N', '020300', '02', '03', '00', '3.3.90', '04', '122', '0003', '2099', '000', '1', '17000000000', null, 3, 4)",
    DESDIS "(105, 1, 14, 7, 'S', '020100', '02', '01', '00', '3.3.90', '12', '361', '0001', '2001', '000', '1', '15000000000', 70.00, 1, 1)",
    DESDIS "(106, 1, 15, 3, 'N', '090100', '09', '01', '00', '3.3.90', '17', '512', '0009', '2001', '000', '1', '15000000000', 90.00, 4, 1)",
    DESDIS "(107, 1, 16, 7, 'N', '020100', '02', '01', '00', '3.3.90', '04', '122', '0003', '2002', '000', '1', '15000000000', 60.00, 6, 5)",
    // 17 repeats allocation 10's classification in the Fundo Social's unit, outside the budget
    // (EXTRA 'S'): neither its unit nor its action may appear.
    DESDIS "(108, 1, 17, 7, 'S', '020400', '02', '04', '00', '3.3.90', '12', '361', '0001', '2001', '000', '1', '15000000000', 10.00, 5, 1)",
    // 18, of entity 3, outside every plan.
    DESDIS "(109, 1, 18, 3, 'N', '090100', '09', '01', '00', '3.3.90', '10', '301', '0002', '2010', '000', '1', '15000000000', 20.00, 4, 3)",
#undef DESDIS

    // Laws: 905 is stored before 904 but comes after it by key.
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB, DTVIG) values (901, 1, '4.512/@ANT@', 'PPA', '@ANT@-08-10', '@ANT@-08-10')",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB, DTVIG) values (902, 1, '4.700/@ANO@', 'PPA', '@ANO@-02-15', '@ANO@-02-15')",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB, DTVIG) values (903, 1, '4.688/@ANT@', 'LOA', '@ANT@-12-20', '@ANO@-01-01')",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB, DTVIG) values (905, 1, '4.760/@ANO@', 'LOA', '@ANO@-05-02', '@ANO@-05-02')",
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB, DTVIG) values (904, 1, '4.750/@ANO@', 'LOA', '@ANO@-03-10', '@ANO@-03-10')",
    // The law of decree 3 registered, but as an LDO: its allocation stays out.
    "insert into AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI, DTPUB, DTVIG) values (906, 1, '9.999/@ANO@', 'LDO', '@ANO@-01-20', '@ANO@-01-20')",
    "insert into CADDECRETO (PK_CADDECRETO, DB, LEI) values (1, 1, '4.688/@ANT@')",
    "insert into CADDECRETO (PK_CADDECRETO, DB, LEI) values (2, 1, '4.750/@ANO@')",
    "insert into CADDECRETO (PK_CADDECRETO, DB, LEI) values (3, 1, '9.999/@ANO@')",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR) values (1, 1, 101, 1, '@ANO@-01-15', 20.00)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR) values (2, 1, 101, 1, '@ANO@-03-20', 30.00)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR) values (3, 1, 103, null, '@ANO@-02-10', -50.00)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR) values (4, 1, 104, 2, '@ANO@-11-05', 300.00)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR) values (5, 1, 107, 3, '@ANO@-03-05', 40.00)",
    // Decree 2 also reaches the extra allocation 17 and entity 3's allocation 18: neither is the
    // city hall's decree action.
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR) values (6, 1, 108, 2, '@ANO@-03-05', 15.00)",
    "insert into DESALD (PK_DESALD, DB, FK_DESDIS, FK_DECRETO, DTLAN, VALOR) values (7, 1, 109, 2, '@ANO@-03-05', 25.00)",

    // The plan before 2026: registrations, programmes and actions (1 and 3 share the
    // classification of allocation 11); action 7 enters the plan in March.
    "insert into PPA_CADASTRO (PK_PPA_CADASTRO, DB, LEI, DTPUBL) values (1, 1, '3.900/@ANT@', '@ANT@-11-10')",
    "insert into PPA_CADASTRO (PK_PPA_CADASTRO, DB, LEI, DTPUBL) values (2, 1, '4.100/@ANO@', '@ANO@-02-01')",
    "insert into PPA_PROGRAMA (PK_PPA_PROGRAMA, DB, FK_TABPROGRAMA) values (1, 1, 1)",
    "insert into PPA_PROGRAMA (PK_PPA_PROGRAMA, DB, FK_TABPROGRAMA) values (2, 1, 2)",
    "insert into PPA_PROGRAMA (PK_PPA_PROGRAMA, DB, FK_TABPROGRAMA) values (3, 1, 3)",
#define PPA_ACOES "insert into PPA_ACOES (PK_PPA_ACOES, DB, CODACAO, EMPRESA, CATEGORIA, PROJATIV, FUNCAO, SUBFUNCAO," \
                  " FONCODIGO, FONGRUPO, PODER, ORGAO, UNIDADE, FK_TABUNIDADE, FK_PPA_PROGRAMA, FK_PPA_CADASTRO) values "
    PPA_ACOES "(1, 1, 1, 7, '3.3.90', '2001', '12', '361', '000', '1', '02', '01', '00', 1, 1, 1)",
    PPA_ACOES "(2, 1, 2, 7, '4.4.90', '1001', '12', '365', '000', '1', '02', '01', '00', 1, 1, 2)",
    PPA_ACOES "(3, 1, 3, 7, '4.4.90', '1001', '12', '365', '000', '1', '02', '01', '00', 1, 1, 1)",
    PPA_ACOES "(4, 1, 4, 7, '3.3.90', '2010', '10', '301', '002', '1', '02', '02', '00', 2, 2, 1)",
    PPA_ACOES "(5, 1, 5, 3, '3.3.90', '2001', '17', '512', '000', '1', '09', '01', '00', 4, 1, 1)",
    PPA_ACOES "(6, 1, 6, 7, '3.3.90', '2003', '04', '122', '000', '1', '02', '03', '00', 3, 3, 1)",
    PPA_ACOES "(7, 1, 7, 7, '3.3.90', '1020', '10', '305', '000', '1', '02', '02', '00', 2, 2, 2)",
    // Action 1 registered again in the other database, with a classification no allocation has:
    // never joined to the listed action of this database.
    PPA_ACOES "(8, 2, 1, 7, '9.9.99', '2001', '12', '361', '000', '1', '02', '01', '00', 1, 1, 1)",
    // Plan rows outside the month's list, each one column away from allocation 10's
    // classification (category, subfunction, entity, source code, source group) or, in the
    // function, from allocation 13's: no allocation belongs to them.
    PPA_ACOES "(11, 1, 11, 7, '3.1.90', '2001', '12', '361', '000', '1', '02', '01', '00', 1, 1, 1)",
    PPA_ACOES "(12, 1, 12, 7, '3.3.90', '2001', '12', '362', '000', '1', '02', '01', '00', 1, 1, 1)",
    PPA_ACOES "(13, 1, 13, 3, '3.3.90', '2001', '12', '361', '000', '1', '02', '01', '00', 1, 1, 1)",
    PPA_ACOES "(14, 1, 14, 7, '3.3.90', '2001', '12', '361', '001', '1', '02', '01', '00', 1, 1, 1)",
    PPA_ACOES "(15, 1, 15, 7, '3.3.90', '2001', '12', '361', '000', '2', '02', '01', '00', 1, 1, 1)",
    PPA_ACOES "(17, 1, 17, 7, '3.3.90', '2099', '05', '122', '000', '1', '02', '03', '00', 3, 3, 1)",
    // Decree action 2099 (function 04, subfunction 122, unit 020300) is outside the plan: rows one
    // column away from it in the subfunction or the unit (another category, so no allocation joins it).
    PPA_ACOES "(18, 1, 18, 7, '3.3.90', '2099', '04', '123', '000', '1', '02', '03', '00', 3, 3, 1)",
    PPA_ACOES "(19, 1, 19, 7, '3.1.90', '2099', '04', '122', '000', '1', '02', '02', '00', 2, 3, 1)",
#undef PPA_ACOES
#define LISTA "insert into PPA_LISTA_ACOES_DADOS (MODO, DTINI, DTFIM, CODACAO, DB, EMPRESA, PROJATIV, NOMEPROJATIV, PODER," \
              " ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, NOMEPROGRAMA, ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) values "
    LISTA "('A', null, null, 1, 1, 7, '2001', 'Manutenção do ensino (PPA)', '02', '01', '00', '12', '361', '0001', 'Educação de qualidade', 1000, 1100, 1200, 1300)",
    LISTA "('A', null, null, 2, 1, 7, '1001', 'Construção de escola', '02', '01', '00', '12', '365', '0001', 'Educação de qualidade', 500, 600, 700, 800)",
    LISTA "('A', null, '@ANO@-02-28', 4, 1, 7, '2010', 'Atenção básica', '02', '02', '00', '10', '301', '0002', 'Saúde para todos', 2000, 2000, 2000, 2000)",
    LISTA "('A', '@ANO@-03-01', null, 4, 1, 7, '2010', 'Atenção básica revista', '02', '02', '00', '10', '301', '0002', 'Saúde para todos', 2500, 2500, 2500, 2500)",
    LISTA "('A', null, null, 6, 1, 7, '2003', 'Administração geral', '02', '03', '00', '04', '122', '0003', 'Gestão pública', 100, 100, 100, null)",
    LISTA "('A', '@ANO@-03-01', null, 7, 1, 7, '1020', 'Vacinação', '02', '02', '00', '10', '305', '0002', 'Saúde para todos', 10, 10, 10, 10)",
    LISTA "('A', null, null, 5, 1, 3, '2001', 'Outra entidade', '09', '01', '00', '17', '512', '0001', 'Outra', 9, 9, 9, 9)",
    LISTA "('I', null, null, 1, 1, 7, '2001', 'Modo inicial', '02', '01', '00', '12', '361', '0001', 'Inicial', 1, 1, 1, 1)",
#undef LISTA

    // The plan from 2026: two complete cycles (one of later years) and an incomplete one.
    "insert into PLA_CICLOPPA (PK_PLA_CICLOPPA, DB, ANO1, ANO2, ANO3, ANO4) values (1, 1, @ANT@, @ANO@, @P1@, @P2@)",
    "insert into PLA_CICLOPPA (PK_PLA_CICLOPPA, DB, ANO1, ANO2, ANO3, ANO4) values (2, 1, @P3@, @P4@, @P5@, @P6@)",
    "insert into PLA_CICLOPPA (PK_PLA_CICLOPPA, DB, ANO1, ANO2, ANO3, ANO4) values (3, 1, null, null, null, @ANO@)",
#define PLA "insert into PLA_PPA_LISTA_ACOES_DADOS (MODO, DTINI, DB, EMPRESA, PPA, FK_AUTORCAM, FK_TABPROGRAMA, FK_TABPROJATIV," \
            " FK_TABUNIDADE, CODLO, PROGRAMA, NOMEPROGRAMA, PROJATIV, FUNCAO, SUBFUNCAO, ANO1_FINAL, ANO2_FINAL," \
            " ANO3_INICIAL, ANO4_INICIAL) values "
    // Action 1001 answers to another law than the rest of its programme, with a first-year value alone.
    PLA "('I', null, 1, 7, 'S', 901, 1, 1, 1, '020100', '0001', 'Educação de qualidade', '2001', '12', '361', 1000, 1100, 1200, 1300)",
    PLA "('I', null, 1, 7, 'S', 902, 1, 2, 1, '020100', '0001', 'Educação de qualidade', '1001', '12', '365', 500, null, null, null)",
    PLA "('I', null, 1, 7, 'S', 901, 2, 3, 2, '020200', '0002', 'Saúde para todos', '2010', '10', '301', 2000, 2000, 2000, 2000)",
    PLA "('I', null, 1, 7, 'S', 901, 3, 6, 3, '020300', '0003', 'Gestão pública', '2003', '04', '122', 100, 100, 100, null)",
    PLA "('I', null, 1, 7, 'N', 901, 3, 6, 5, '020400', '0003', 'Fora do PPA', '2003', '04', '122', 7, 7, 7, 7)",
    PLA "('I', null, 1, 3, 'S', 901, 1, 1, 4, '090100', '0001', 'Outra entidade', '2001', '17', '512', 9, 9, 9, 9)",
    // Out of the multi-year plan, each one column away from decree action 2099 (another unit,
    // function or subfunction): the decree's action stays outside the initial plan.
    PLA "('I', null, 1, 7, 'N', 901, 3, 4, 2, '020200', '0003', 'Fora do PPA', '2099', '04', '122', 1, 1, 1, 1)",
    PLA "('I', null, 1, 7, 'N', 901, 3, 4, 3, '020300', '0003', 'Fora do PPA', '2099', '05', '122', 1, 1, 1, 1)",
    PLA "('I', null, 1, 7, 'N', 901, 3, 4, 3, '020300', '0003', 'Fora do PPA', '2099', '04', '123', 1, 1, 1, 1)",
    PLA "('A', null, 1, 7, 'S', 901, 1, 1, 1, '020100', '0001', 'Educação de qualidade', '2001', '12', '361', 1000, 1100, 1200, 1300)",
    PLA "('A', null, 1, 7, 'S', 902, 1, 2, 1, '020100', '0001', 'Educação de qualidade', '1001', '12', '365', 500, null, null, null)",
    PLA "('A', null, 1, 7, 'S', 901, 2, 3, 2, '020200', '0002', 'Saúde para todos', '2010', '10', '301', 2500, 2500, 2500, 2500)",
    PLA "('A', null, 1, 7, 'S', 901, 3, 6, 3, '020300', '0003', 'Gestão pública', '2003', '04', '122', 100, 100, 100, null)",
    PLA "('A', '@ANO@-03-01', 1, 7, 'S', 904, 2, 7, 2, '020200', '0002', 'Saúde para todos', '1020', '10', '305', 10, 10, 10, 10)",
    // Action 2002 without values, so that each key orders a record: in a later unit than 2003 of
    // the same function, subfunction and programme; of an earlier programme there; and under
    // function 12 with subfunction 122.
    PLA "('A', null, 1, 7, 'S', 901, 3, 5, 5, '020400', '0003', 'Gestão pública', '2002', '04', '122', null, null, null, null)",
    PLA "('A', null, 1, 7, 'S', 901, 1, 5, 5, '020400', '0001', 'Educação de qualidade', '2002', '04', '122', null, null, null, null)",
    PLA "('A', null, 1, 7, 'S', 901, 1, 5, 1, '020100', '0001', 'Educação de qualidade', '2002', '12', '122', null, null, null, null)",
    // Out of the execution files: another entity, and a row outside the multi-year plan.
    PLA "('A', null, 1, 3, 'S', 901, 1, 1, 4, '090100', '0001', 'Outra entidade', '2001', '17', '512', 9, 9, 9, 9)",
    PLA "('A', null, 1, 7, 'N', 901, 3, 6, 5, '020400', '0003', 'Fora do PPA', '2003', '04', '122', 7, 7, 7, 7)",
#undef PLA
#define DET "insert into PLA_PPA_LISTA_ACOES_DET_DADOS (MODO, DB, EMPRESA, FK_AUTORCAM, CATEGORIA, PROJATIV, FUNCAO," \
            " SUBFUNCAO, FONCODIGO, FONGRUPO) values "
    DET "('I', 1, 7, 901, '3.3.90', '2001', '12', '361', '000', '1')",
    DET "('I', 1, 7, 902, '4.4.90', '1001', '12', '365', '000', '1')",
    DET "('I', 1, 7, 902, '4.4.90', '1001', '12', '365', '000', '1')",
    DET "('I', 1, 7, 901, '3.3.90', '2010', '10', '301', '002', '1')",
    DET "('I', 1, 3, 901, '3.3.90', '2001', '17', '512', '000', '1')",
    DET "('A', 1, 7, 901, '3.3.90', '2002', '04', '122', '000', '1')",
    // The same one-column neighbours in the initial plan from 2026.
    DET "('I', 1, 7, 901, '3.1.90', '2001', '12', '361', '000', '1')",
    DET "('I', 1, 7, 901, '3.3.90', '2001', '12', '362', '000', '1')",
    DET "('I', 1, 3, 901, '3.3.90', '2001', '12', '361', '000', '1')",
    DET "('I', 1, 7, 901, '3.3.90', '2001', '12', '361', '001', '1')",
    DET "('I', 1, 7, 901, '3.3.90', '2001', '12', '361', '000', '2')",
    DET "('I', 1, 7, 901, '3.3.90', '2099', '05', '122', '000', '1')",
#undef DET

    // Sources of funds of every entity: a point among the first four characters, two with the same four.
    "insert into FONRO (PK_FONRO, DB, FONRO, DESCRICAO) values (1, 1, '15000000', 'Recursos ordinários')",
    "insert into FONRO (PK_FONRO, DB, FONRO, DESCRICAO) values (2, 1, '1.50.001', 'Saúde & Educação – \"vinculados\"')",
    "insert into FONRO (PK_FONRO, DB, FONRO, DESCRICAO) values (3, 2, '16000000', 'Transferências do SUS')",
    "insert into FONRO (PK_FONRO, DB, FONRO, DESCRICAO) values (4, 1, '16009999', 'Transferências do SUS - outras')",
};

struct Arquivo {
    const char* grupo;   // "orcamento" or "contabil": the folder of its expected file too
    const char* nome;
    layouts::Years anos;
};

using layouts::before;
using layouts::from;
using layouts::only;
using layouts::upTo;

const Arquivo kArquivos[] = {
    {"orcamento", "UnidadeOrcamentaria.xml", upTo(2024)},
    {"orcamento", "UnidadeOrcamentariaInicial.xml", from(2025)},
    {"orcamento", "Programa.xml", upTo(2024)},
    {"orcamento", "ProgramaInicial.xml", from(2025)},
    {"orcamento", "Acao.xml", upTo(2024)},
    {"orcamento", "AcaoInicial.xml", from(2025)},
    {"orcamento", "PlanoInterno.xml", upTo(2024)},
    {"orcamento", "PlanoInternoInicial.xml", from(2025)},
    {"orcamento", "Dotacao.xml", upTo(2024)},
    {"orcamento", "DotacaoInicial.xml", from(2025)},
    {"orcamento", "FonteRecursoProprio.xml", layouts::kEveryYear},
    {"contabil", "Dotacao.xml", layouts::kEveryYear},
    {"contabil", "UnidadeOrcamentaria.xml", from(2024)},
    {"contabil", "Programa.xml", from(2024)},
    {"contabil", "Acao.xml", from(2024)},
    {"contabil", "PlanoInterno.xml", from(2024)},
    {"contabil", "FonteRecursoProprio.xml", only(2024)},
};

// Files whose records depend on the month, also kept for January and the closing package.
bool dependeDoMes(const Arquivo& a)
{
    const QString nome = QLatin1String(a.nome);
    return nome.startsWith(u"Dotacao") || nome.startsWith(u"Acao") || nome.startsWith(u"Programa");
}

class BudgetStructure : public PackageFiles {
protected:
    // A run of `ano` and month (combo index) for the city hall over the fixture, with the
    // ORÇAMENTO and CONTÁBIL budget-structure boxes ticked and nothing else.
    void prepara(int ano, int mes = kMarco)
    {
        m_ano = ano;
        m_mes = mes;
        instala(ano);
        for (const char* sql : kFixture)
            DM->Conexao.execute(comAno(sql, ano)
                                    .replace(u"@P1@"_qs, QString::number(ano + 1))
                                    .replace(u"@P2@"_qs, QString::number(ano + 2))
                                    .replace(u"@P3@"_qs, QString::number(ano + 3))
                                    .replace(u"@P4@"_qs, QString::number(ano + 4))
                                    .replace(u"@P5@"_qs, QString::number(ano + 5))
                                    .replace(u"@P6@"_qs, QString::number(ano + 6)));
        abreTela();
        escolheMes(mes);
        escolheEntidade(kPrefeitura);
        for (const char* modulo : {"chkModulo_I", "chkModulo_II"})
            box(modulo)->setChecked(true);
        for (const char* modulo : {"chkModulo_VI", "chkModulo_VII"})
            box(modulo)->setChecked(false);
        const QStringList caixas = {u"chkUnidadeOrcamentaria"_qs, u"chkPrograma"_qs, u"chkAcao"_qs,
                                    u"chkPlanoInterno"_qs, u"chkDotacao"_qs, u"chkFonteRecursoProprio"_qs};
        for (const char* grupo : {"grpModulo_I", "grpModulo_II"})
            for (QCheckBox* caixa : m_tela->findChild<QWidget*>(QLatin1String(grupo))->findChildren<QCheckBox*>())
                caixa->setChecked(caixas.contains(caixa->objectName().remove(u"ModuloII"_qs)));
        saidaTemporaria();
        m_messages.clear();
    }

    bool gera() { return m_tela->motor()->botaoGerarArquivos(); }

    QString pasta(const char* grupo) const
    {
        const QString mes = m_mes == kEncerramento ? u"ENCERRAMENTO"_qs
                                                   : u"MES"_qs + QString::number(m_mes + 1).rightJustified(2, u'0');
        return m_saida.path() + u'/' + mes + QString::number(m_ano) + u'/'
            + (qstrcmp(grupo, "orcamento") == 0 ? u"ORÇAMENTO"_qs : u"CONTÁBIL"_qs) + u'/';
    }
    QString golden(const Arquivo& a) const
    {
        QString nome = QLatin1String(a.nome);
        if (m_mes != kMarco)
            nome.replace(u".xml"_qs, m_mes == kJaneiro ? u"-01.xml"_qs : u"-13.xml"_qs);
        return QStringLiteral(ZUMAR_GOLDEN_DIR) + u'/' + QString::number(m_ano) + u'/' + QLatin1String(a.grupo) + u'/'
            + nome;
    }

    // ZUMAR_UPDATE_GOLDEN=1 writes the expected files from this run; read them before trusting them.
    // `salvo` names the files left out of the comparison.
    void comparaComEsperados(bool soDoMes, const QStringList& salvo = {})
    {
        for (const Arquivo& a : kArquivos) {
            if (!(a.anos & layouts::only(m_ano)) || (soDoMes && !dependeDoMes(a)))
                continue;
            const QString caminho = pasta(a.grupo) + QLatin1String(a.nome);
            ASSERT_TRUE(QFile::exists(caminho)) << caminho.toStdString();
            if (!salvo.contains(QLatin1String(a.nome)))
                EXPECT_TRUE(bateComEsperado(conteudo(caminho), golden(a))) << a.grupo << '/' << a.nome;
        }
    }

    int m_mes = kMarco;
};

class BudgetYears : public BudgetStructure, public ::testing::WithParamInterface<int> {};

TEST_P(BudgetYears, MarchFilesMatchTheExpectedBytes)
{
    prepara(GetParam());
    ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();
    comparaComEsperados(false);
}

// The programme without objective is logged, as blocking, by the files that check it, and still
// written; in the 2026 execution file it stands once per law of its actions.
TEST_P(BudgetYears, AProgrammeWithoutObjectiveIsLoggedAndStillWritten)
{
    prepara(GetParam());
    ASSERT_TRUE(gera());
    const QStringList linha = {u"Impeditivo"_qs, u"Objetivo do programa vazio! 0002"_qs,
                               u"Preencha no Cadastro do Projeto"_qs};
    QList<QStringList> esperadas;
    if (m_ano >= 2024) {
        esperadas << (QStringList{m_ano >= 2025 ? u"ProgramaInicial.xml"_qs : u"Programa.xml"_qs} + linha);
        esperadas << (QStringList{u"Programa.xml"_qs} + linha);
    }
    if (m_ano >= 2026)
        esperadas << (QStringList{u"Programa.xml"_qs} + linha);
    EXPECT_EQ(linhasDoLog(), esperadas);
    const QString programa = pasta("orcamento") + (m_ano >= 2025 ? u"ProgramaInicial.xml"_qs : u"Programa.xml"_qs);
    EXPECT_TRUE(conteudo(programa).contains("<Codigo>0002</Codigo>\r\n<Descricao>Saude para todos</Descricao>\r\n"
                                            "<Objetivo></Objetivo>"));
}

// The fixture copied into three other entities (same codes, other values; one keeps the
// commitment keys, one has lower keys) changes no file.
TEST_P(BudgetYears, ASecondEntityChangesNoFile)
{
    prepara(GetParam());
    copiaOutrasEntidades(DM->Conexao);
    ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();
    comparaComEsperados(false, kArquivosDeTodasAsEntidades);
}

INSTANTIATE_TEST_SUITE_P(Years, BudgetYears, ::testing::Values(2023, 2024, 2025, 2026));

class BudgetMonths : public BudgetStructure, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// January and the closing package: the plan at the month's last day and the changes up to it
// (the initial allocation of 2026 counts January's alone).
TEST_P(BudgetMonths, MonthDependentFilesMatchTheExpectedBytes)
{
    prepara(std::get<0>(GetParam()), std::get<1>(GetParam()));
    ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();
    comparaComEsperados(true);
}

TEST_P(BudgetMonths, ASecondEntityChangesNoFile)
{
    prepara(std::get<0>(GetParam()), std::get<1>(GetParam()));
    copiaOutrasEntidades(DM->Conexao);
    ASSERT_TRUE(gera()) << m_messages.texts().join(u'\n').toStdString();
    comparaComEsperados(true, kArquivosDeTodasAsEntidades);
}

INSTANTIATE_TEST_SUITE_P(Years, BudgetMonths,
                         ::testing::Combine(::testing::Values(2023, 2024, 2025, 2026),
                                            ::testing::Values(kJaneiro, kEncerramento)));

// Each copy of the allocation file answers to its own box.
struct CaixaCase {
    int ano;
    const char* desmarcada;
    bool orcamento;
    bool contabil;
};

class AllocationBoxes : public BudgetStructure, public ::testing::WithParamInterface<CaixaCase> {};

TEST_P(AllocationBoxes, EachGroupsCopyFollowsItsOwnBox)
{
    const CaixaCase& c = GetParam();
    prepara(c.ano);
    box(c.desmarcada)->setChecked(false);
    ASSERT_TRUE(gera());
    const QString inicial = c.ano >= 2025 ? u"DotacaoInicial.xml"_qs : u"Dotacao.xml"_qs;
    EXPECT_EQ(QFile::exists(pasta("orcamento") + inicial), c.orcamento);
    EXPECT_EQ(QFile::exists(pasta("contabil") + u"Dotacao.xml"_qs), c.contabil);
}

INSTANTIATE_TEST_SUITE_P(Boxes, AllocationBoxes, ::testing::Values(
    CaixaCase{2023, "chkDotacao", false, true},
    CaixaCase{2023, "chkDotacaoModuloII", true, false},
    CaixaCase{2025, "chkDotacao", false, true},
    CaixaCase{2025, "chkDotacaoModuloII", true, false}),
    [](const auto& info) {
        return "Year" + std::to_string(info.param.ano) + "Without" + std::string(info.param.desmarcada);
    });

} // namespace
