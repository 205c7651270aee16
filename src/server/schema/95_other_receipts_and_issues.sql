-- The other receipt (jxc_qtru) and the other issue (jxc_qtchu): goods documents without a
-- partner that name an in/out kind (churuid, a row of zl_churu), a reason (zhaiyao) and,
-- on the header, a department and a handling employee, which each line repeats for the
-- stock rows it posts. Their line formulas, S/N rows and size-colour cells as every kind's.
create table jxc_qtru_zhu (@GOODS_DOCUMENT_HEADER@, churuid integer not null, bmid integer not null, sellid integer not null);
create table jxc_qtru_mx (@GOODS_DOCUMENT_LINE@);
create table jxc_qtchu_zhu (@GOODS_DOCUMENT_HEADER@, churuid integer not null, bmid integer not null, sellid integer not null);
create table jxc_qtchu_mx (@GOODS_DOCUMENT_LINE@);
create index jxc_qtru_zhu_rq on jxc_qtru_zhu (rq);
create index jxc_qtchu_zhu_rq on jxc_qtchu_zhu (rq);
create unique index jxc_qtru_mx_line on jxc_qtru_mx (dh, orderid);
create unique index jxc_qtchu_mx_line on jxc_qtchu_mx (dh, orderid);
create index jxc_qtru_mx_picino on jxc_qtru_mx (picino);

create table jxc_qtru_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_qtchu_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_qtru_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create index jxc_qtru_xlh_dh on jxc_qtru_xlh (dh, mxid);
create table jxc_qtchu_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create index jxc_qtchu_xlh_dh on jxc_qtchu_xlh (dh, mxid);
create table jxc_qtru_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_qtru_cc_dh on jxc_qtru_cc (dh, mxid);
create table jxc_qtchu_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create index jxc_qtchu_cc_dh on jxc_qtchu_cc (dh, mxid);
