/* Lookups of the commitment cycle that the host indexes: without them every commitment reads
   the whole bid link table, and every payment split the whole payment-order table. */
CREATE INDEX IX270_CADLICITACAO_NLICITACAO ON CADLICITACAO (NLICITACAO);
CREATE INDEX IX270_ORDPAG_ORDPG ON ORDPAG (ORDPG, DB);
/* The split of each payment order, a key the host keeps: without it the check before every run,
   that each order of the month was split among its commitments, reads the whole split table
   once per payment order. */
CREATE INDEX IX270_RATEIO_PAGAMENTO_ORDPG ON RATEIO_PAGAMENTO (ORDPG);
/* The creditors named in the month: without these every creditor reads the whole commitment,
   contract and bidder tables. */
CREATE INDEX IX270_DESPES_FK_DESFOR ON DESPES (FK_DESFOR);
CREATE INDEX IX270_CONTRATOS_FK_CODIF ON CONTRATOS (FK_CODIF);
CREATE INDEX IX270_PROLICS_FK_DESFOR ON PROLICS (FK_DESFOR);
CREATE INDEX IX270_DESFOR_ATIVIDADES_FK ON DESFOR_ATIVIDADES (FK_DESFOR);
/* Codes the asset files look up, each keyed in the host: without them every asset reads the
   whole chart and every vehicle the whole asset register. */
CREATE INDEX IX270_CONPLA_TCE_BALCO ON CONPLA_TCE (BALCO);
CREATE INDEX IX270_PT_CADPAT_CODIGO ON PT_CADPAT (CODIGO_PAT, DB);
CREATE INDEX IX270_CADRUA_CODIGO ON CADRUA (CODIGO);
CREATE INDEX IX270_CADBAIRRO_CODIGO ON CADBAIRRO (CODIGO);
CREATE INDEX IX270_TABMUNICIPIO_CODIGO ON TABMUNICIPIO (UF, CODIGO);
/* Codes the commitment file looks up, each keyed in the host: without them every commitment
   reads the whole modality, contract and agreement tables. */
CREATE INDEX IX270_MODLIC_CODMOD ON MODLIC (CODMOD);
CREATE INDEX IX270_CONTRATOS_CODIGO ON CONTRATOS (CODIGO);
CREATE INDEX IX270_CADCONV_CONVENIO ON CADCONV (CONVENIO);
/* The journal's account, a key of the chart in the host: with it each class of the balances
   matrix reads its own accounts' entries instead of the whole journal once per class. */
CREATE INDEX IX270_CONDIA_TCE_BALCO ON CONDIA_TCE (BALCO);
