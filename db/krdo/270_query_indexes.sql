/* Lookups of the commitment cycle that the host indexes: without them every commitment reads
   the whole bid link table, and every payment split the whole payment-order table. */
CREATE INDEX IX270_CADLICITACAO_NLICITACAO ON CADLICITACAO (NLICITACAO);
CREATE INDEX IX270_ORDPAG_ORDPG ON ORDPAG (ORDPG, DB);
