/* Maintenance lock of the database, read when a save is refused because of it. */
ALTER TABLE CADCLI ADD BLOQBANCO VARCHAR(1);
ALTER TABLE CADCLI ADD BLOQNOME VARCHAR(60);
ALTER TABLE CADCLI ADD BLOQMSG VARCHAR(255);
