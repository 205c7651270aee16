-- The stock transfer (jxc_kc_db) and the stock count (jxc_kc_pd) were created for their
-- reports ahead of their documents. Their documents are goods documents: the headers and
-- lines get the columns every goods document has (the header and line blocks that the
-- next kinds' tables start with), and each kind its line formulas, S/N rows and
-- size-colour cells. The transfer's line keeps its in side (ckid_m, hkid_m) and its picino
-- names the first batch it made there; the count's line keeps its book and counted
-- quantities (kc_sl, pd_sl), h_sl being their difference.
alter table jxc_kc_db_zhu add column yw_kind varchar(30);
alter table jxc_kc_db_zhu add column h_je numeric(18,4) not null default 0;
alter table jxc_kc_db_zhu add column zk_je numeric(18,4) not null default 0;
alter table jxc_kc_db_zhu add column t_je numeric(18,4) not null default 0;
alter table jxc_kc_db_zhu add column ys_je numeric(18,4) not null default 0;
alter table jxc_kc_db_zhu add column ss_je numeric(18,4) not null default 0;
alter table jxc_kc_db_zhu add column dhzk_je numeric(18,4) not null default 0;
alter table jxc_kc_db_zhu add column ws_je numeric(18,4) not null default 0;
alter table jxc_kc_db_zhu add column shifukuan numeric(18,4) not null default 0;
alter table jxc_kc_db_zhu add column zhaoling numeric(18,4) not null default 0;
alter table jxc_kc_pd_zhu add column yw_kind varchar(30);
alter table jxc_kc_pd_zhu add column h_je numeric(18,4) not null default 0;
alter table jxc_kc_pd_zhu add column zk_je numeric(18,4) not null default 0;
alter table jxc_kc_pd_zhu add column t_je numeric(18,4) not null default 0;
alter table jxc_kc_pd_zhu add column ys_je numeric(18,4) not null default 0;
alter table jxc_kc_pd_zhu add column ss_je numeric(18,4) not null default 0;
alter table jxc_kc_pd_zhu add column dhzk_je numeric(18,4) not null default 0;
alter table jxc_kc_pd_zhu add column ws_je numeric(18,4) not null default 0;
alter table jxc_kc_pd_zhu add column shifukuan numeric(18,4) not null default 0;
alter table jxc_kc_pd_zhu add column zhaoling numeric(18,4) not null default 0;
update jxc_kc_db_zhu set yw_kind = '调拨';
update jxc_kc_pd_zhu set yw_kind = '盘点';

alter table jxc_kc_db_mx add column orderid1 bigint;
alter table jxc_kc_db_mx add column picino varchar(60);
alter table jxc_kc_pd_mx add column orderid1 bigint;
alter table jxc_kc_pd_mx add column canshua numeric(18,6) not null default 0;
alter table jxc_kc_pd_mx add column canshub numeric(18,6) not null default 0;
alter table jxc_kc_pd_mx add column canshuc numeric(18,6) not null default 0;
alter table jxc_kc_pd_mx add column canshud numeric(18,6) not null default 0;
alter table jxc_kc_pd_mx add column canshue numeric(18,6) not null default 0;
alter table jxc_kc_pd_mx add column canshuf numeric(18,6) not null default 0;
alter table jxc_kc_pd_mx add column jy_h_bv numeric(18,6) not null default 1;
alter table jxc_kc_pd_mx add column jy_h_sl numeric(18,4) not null default 0;
alter table jxc_kc_pd_mx add column jy_h_dj numeric(18,6) not null default 0;
alter table jxc_kc_pd_mx add column zk_bl numeric(18,4) not null default 100;
alter table jxc_kc_pd_mx add column zk_dj numeric(18,6) not null default 0;
alter table jxc_kc_pd_mx add column zk_je numeric(18,4) not null default 0;
alter table jxc_kc_pd_mx add column T_lv numeric(18,4) not null default 0;
alter table jxc_kc_pd_mx add column t_dj numeric(18,6) not null default 0;
alter table jxc_kc_pd_mx add column t_je numeric(18,4) not null default 0;
alter table jxc_kc_pd_mx add column HT_je numeric(18,4) not null default 0;
alter table jxc_kc_pd_mx add column bit_zp integer not null default 0;
alter table jxc_kc_pd_mx add column old_sl numeric(18,4) not null default 0;
alter table jxc_kc_pd_mx add column old_dh varchar(30);
alter table jxc_kc_pd_mx add column old_rq @DATETIME@;
alter table jxc_kc_pd_mx add column fy_je numeric(18,4) not null default 0;
create index jxc_kc_db_mx_picino on jxc_kc_db_mx (picino);
create index jxc_kc_pd_mx_picino on jxc_kc_pd_mx (picino);

create table jxc_kc_db_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_kc_db_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create index jxc_kc_db_xlh_dh on jxc_kc_db_xlh (dh, mxid);
create table jxc_kc_db_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_kc_db_cc_dh on jxc_kc_db_cc (dh, mxid);
create table jxc_kc_pd_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create index jxc_kc_pd_xlh_dh on jxc_kc_pd_xlh (dh, mxid);
create table jxc_kc_pd_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_kc_pd_cc_dh on jxc_kc_pd_cc (dh, mxid);
