/* The revenue fichas of the city hall's withholdings, one still without the court's retention
   code; duodécimo transfers between the city hall (type 1) and the chamber (type 2); and the
   judgement of the accounts of two years before, published in February. @ANO@ is the fiscal year. */
INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, NOMRE) VALUES (150, 1, '1113031100', 'Imposto de Renda Retido na Fonte - Trabalho');
INSERT INTO RECTAB (PK_RECTAB, DB, CODRE, NOMRE) VALUES (151, 1, '1215011100', 'Contribuição do Servidor ao RPPS');
UPDATE RECDIS SET EMPRESA = 1, CODRE = '1113031100', FONINDUSO = '1', FONGRUPO = '500' WHERE PK_RECDIS = 110;
INSERT INTO RECDIS (PK_RECDIS, DB, EMPRESA, FICHA, CODRE, FONINDUSO, FONGRUPO) VALUES (150, 1, 1, 901, '1215011100', '1', '802');
INSERT INTO DESCEMP (PK_DESCEMP, DB, PKEMP, FICHA, VALOR) VALUES (150, 1, 2110, 901, 82.50);

/* The monthly share the city hall sends the chamber reaches neither file (the files select by the
   type of the receiving entity for transfers made, of the sending one for transfers received);
   the chamber's return of an unused balance reaches both. */
INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, DB, DTLAN, VALOR, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (150, 1, '@ANO@-01-20', 185000.00, 1, 2);
INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, DB, DTLAN, VALOR, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (151, 1, '@ANO@-02-20', 185000.00, 1, 2);
INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, DB, DTLAN, VALOR, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (152, 2, '@ANO@-03-05', 12500.50, 2, 1);

INSERT INTO JULGAMENTO_CONTAS (PK_JULGAMENTO_CONTAS, DB, EXERCICIO_JULGADO, DATA_RECEBIMENTO, NUMERO_RESOLUCAO,
    DATA_PUBLICACAO, VEICULO_PUBLICACAO, LINK_PUBLICACAO, RESULTADO_VOTACAO, DATA_SESSAO_VOTACAO)
VALUES (150, 1, @ANO@ - 2, '@ANO@-01-15', 'Decreto Legislativo nº 12/@ANO@', '@ANO@-02-12', 1,
    'https://www.camarasaojoao.sp.gov.br/atos?tipo=decreto&numero=12', 2, '@ANO@-02-05');
