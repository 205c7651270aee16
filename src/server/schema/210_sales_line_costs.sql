-- What each sales delivery line cost, kept on the line (ck_cb_je): the quantity times the
-- unit cost of every ledger row that issued it (jxc_kucun_xh of doc_kind 'jxc_xs_ck' and
-- the line's dh and orderid), as the commission report adds it up over every delivery ever
-- kept without reading the ledger. It keeps every decimal such a product has, so it is the
-- ledger's own sum.
--
-- Triggers on the ledger keep it in the transaction that issues, reverses, re-costs or
-- deletes a row, whatever writes it.
alter table jxc_xs_ck_mx add column ck_cb_je numeric(28,10) not null default 0;
update jxc_xs_ck_mx set ck_cb_je = (
  select sum(X.sl * X.h_dj) from jxc_kucun_xh X
  where X.doc_kind = 'jxc_xs_ck' and X.dh = jxc_xs_ck_mx.dh and X.orderid = jxc_xs_ck_mx.orderid)
where exists (select 1 from jxc_kucun_xh X
              where X.doc_kind = 'jxc_xs_ck' and X.dh = jxc_xs_ck_mx.dh and X.orderid = jxc_xs_ck_mx.orderid);

-- SQLite: a line whose issue rows came, went or changed passes through the view below,
-- whose trigger sums its rows again, in the order the ledger holds them.
-- sqlite only
create view jxc_xs_ck_costing as select dh, orderid from jxc_xs_ck_mx where 0;
-- sqlite only
create trigger jxc_xs_ck_costing_sum instead of insert on jxc_xs_ck_costing for each row
begin
  update jxc_xs_ck_mx set ck_cb_je = (
    select coalesce(sum(X.sl * X.h_dj), 0) from jxc_kucun_xh X
    where X.doc_kind = 'jxc_xs_ck' and X.dh = new.dh and X.orderid = new.orderid)
  where dh = new.dh and orderid = new.orderid;
end;
-- sqlite only
create trigger jxc_kucun_xh_cost_in after insert on jxc_kucun_xh for each row when new.doc_kind = 'jxc_xs_ck'
begin
  insert into jxc_xs_ck_costing values (new.dh, new.orderid);
end;
-- sqlite only
create trigger jxc_kucun_xh_cost_out after delete on jxc_kucun_xh for each row when old.doc_kind = 'jxc_xs_ck'
begin
  insert into jxc_xs_ck_costing values (old.dh, old.orderid);
end;
-- sqlite only
create trigger jxc_kucun_xh_cost_change after update of doc_kind, dh, orderid, sl, h_dj on jxc_kucun_xh for each row
begin
  insert into jxc_xs_ck_costing select old.dh, old.orderid where old.doc_kind = 'jxc_xs_ck';
  insert into jxc_xs_ck_costing select new.dh, new.orderid where new.doc_kind = 'jxc_xs_ck';
end;

-- PostgreSQL: once per statement, the lines' issue rows it wrote (new_rows) added and those
-- it replaced or removed (old_rows) taken off; an addition to the line's own value, so
-- that clients issuing at once never lose one another's rows.
-- postgres only
create function jxc_xs_ck_cost_post() returns trigger language plpgsql as $$
declare
  coming text := 'select dh, orderid, sl * h_dj je from new_rows where doc_kind = ''jxc_xs_ck''';
  going text := 'select dh, orderid, -sl * h_dj je from old_rows where doc_kind = ''jxc_xs_ck''';
begin
  execute format(
    'update jxc_xs_ck_mx M set ck_cb_je = M.ck_cb_je + D.je '
    'from (select dh, orderid, sum(je) je from (%s) R group by dh, orderid having sum(je) <> 0) D '
    'where M.dh = D.dh and M.orderid = D.orderid',
    case TG_OP when 'INSERT' then coming when 'DELETE' then going else coming || ' union all ' || going end);
  return null;
end
$$;
-- postgres only
create trigger jxc_kucun_xh_cost_in after insert on jxc_kucun_xh referencing new table as new_rows
  for each statement execute function jxc_xs_ck_cost_post();
-- postgres only
create trigger jxc_kucun_xh_cost_out after delete on jxc_kucun_xh referencing old table as old_rows
  for each statement execute function jxc_xs_ck_cost_post();
-- postgres only
create trigger jxc_kucun_xh_cost_change after update on jxc_kucun_xh
  referencing old table as old_rows new table as new_rows
  for each statement execute function jxc_xs_ck_cost_post();
