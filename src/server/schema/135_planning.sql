-- Bills of materials and production tasks. A BOM states for one product (hid) the
-- components and their quantities that make h_sl of it; a task plans the making of one
-- product with its material lines. Neither posts stock. A line is known by its document
-- and goods item, so each pair is stored once.
create table zl_bom_zhu (dh varchar(30) not null primary key, rq @DATETIME@, hid integer not null default 0,
  h_sl numeric(18,4) not null default 0, wid integer, uid integer);
create table zl_bom_mx (autoid @AUTOID@, dh varchar(30) not null, hid integer not null,
  h_sl numeric(18,4) not null default 0);
create unique index zl_bom_mx_line on zl_bom_mx (dh, hid);
create index zl_bom_zhu_hid on zl_bom_zhu (hid);

-- The task header as the production receipt's look-up made it, with the quantities, the
-- actual completion date and the summary the task window keeps.
alter table jxc_scrw_zhu add column jh_sl numeric(18,4) not null default 0;
alter table jxc_scrw_zhu add column sj_sl numeric(18,4) not null default 0;
alter table jxc_scrw_zhu add column sjend_rq @DATETIME@;
alter table jxc_scrw_zhu add column zhaiyao varchar(200);
create table jxc_scrw_mx (autoid @AUTOID@, dh varchar(30) not null, hid integer not null,
  jh_sl numeric(18,4) not null default 0, sj_sl numeric(18,4) not null default 0, memo varchar(200));
create unique index jxc_scrw_mx_line on jxc_scrw_mx (dh, hid);
