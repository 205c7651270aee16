-- The assembly/disassembly template (jxc_zuchai_mb) and document (jxc_zuchai): goods
-- documents without a partner whose header names a department and an employee, with two
-- sets of lines under it: the goods that enter stock (zeng) and the goods that leave it
-- (jian). A document's incoming lines become batches (picino); its outgoing lines are
-- issued from the batches. A template moves no stock.
create table jxc_zuchai_mb_zhu (@GOODS_DOCUMENT_HEADER@, bmid integer not null, sellid integer not null);
create table jxc_zuchai_mb_zeng_mx (@GOODS_DOCUMENT_LINE@);
create table jxc_zuchai_mb_jian_mx (@GOODS_DOCUMENT_LINE@);
create table jxc_zuchai_zhu (@GOODS_DOCUMENT_HEADER@, bmid integer not null, sellid integer not null);
create table jxc_zuchai_zeng_mx (@GOODS_DOCUMENT_LINE@);
create table jxc_zuchai_jian_mx (@GOODS_DOCUMENT_LINE@);
create index jxc_zuchai_mb_zhu_rq on jxc_zuchai_mb_zhu (rq);
create index jxc_zuchai_zhu_rq on jxc_zuchai_zhu (rq);
create unique index jxc_zuchai_mb_zeng_mx_line on jxc_zuchai_mb_zeng_mx (dh, orderid);
create unique index jxc_zuchai_mb_jian_mx_line on jxc_zuchai_mb_jian_mx (dh, orderid);
create unique index jxc_zuchai_zeng_mx_line on jxc_zuchai_zeng_mx (dh, orderid);
create unique index jxc_zuchai_jian_mx_line on jxc_zuchai_jian_mx (dh, orderid);
create index jxc_zuchai_zeng_mx_picino on jxc_zuchai_zeng_mx (picino);

-- Both sets of a template or document, each line marked by its set, for the header load,
-- printing and the lists.
create view vjxc_zuchai_mb_mx as
  select 'zeng' as mx_set, M.* from jxc_zuchai_mb_zeng_mx M
  union all select 'jian' as mx_set, M.* from jxc_zuchai_mb_jian_mx M;
create view vjxc_zuchai_mx as
  select 'zeng' as mx_set, M.* from jxc_zuchai_zeng_mx M
  union all select 'jian' as mx_set, M.* from jxc_zuchai_jian_mx M;

create table jxc_zuchai_mb_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table jxc_zuchai_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));

-- Goods kept by S/N or size and colour are never assembled; the detail tables exist for
-- the ledger, which reads them for every document it posts.
create table jxc_zuchai_mb_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create table jxc_zuchai_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create table jxc_zuchai_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
