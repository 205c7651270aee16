-- What the stock ledger moved per goods item, warehouse and attribute in each month
-- (jxc_kucun_yue, yue = year * 100 + month) and in each year (jxc_kucun_nian): the quantity
-- (in +, out -) and its amount at the batches' unit cost, as the stock history
-- (vjxc_kucun_his) adds them up by its document dates. The stock before a day is then the
-- years before its year, its year's months before its month and the ledger rows of its
-- month before it: a report of a date range reads its own rows and these sums, not every
-- row ever booked. Amounts keep every decimal a quantity times a unit cost has, so the
-- sums are those of the ledger rows.
--
-- Triggers on the ledger keep both in step in the transaction that books, reverses,
-- re-costs or deletes a row, whatever writes it. A row without a document date is in no
-- history and in no sum.
create table jxc_kucun_yue (
  hid integer not null,
  ckid integer not null,
  hkid integer not null,
  yue integer not null,
  sl numeric(18,4) not null,
  je numeric(28,10) not null,
  primary key (hid, ckid, hkid, yue)
);
create index jxc_kucun_yue_month on jxc_kucun_yue (yue, hid, ckid, hkid, sl, je);
create table jxc_kucun_nian (
  hid integer not null,
  ckid integer not null,
  hkid integer not null,
  nian integer not null,
  sl numeric(18,4) not null,
  je numeric(28,10) not null,
  primary key (hid, ckid, hkid, nian)
);

-- The ledger's rows of a date range: the stock reports read them by their document date.
create index jxc_kucun_rq on jxc_kucun (doc_rq);
create index jxc_kucun_xh_rq on jxc_kucun_xh (doc_rq);

-- Every ledger row as a signed movement, as the sums hold it.
create view vjxc_kucun_move as
  select hid, ckid, hkid, doc_rq, h_sl sl, h_sl * h_dj je from jxc_kucun
  union all
  select hid, ckid, hkid, doc_rq, -sl, -sl * h_dj from jxc_kucun_xh;

insert into jxc_kucun_yue (hid, ckid, hkid, yue, sl, je)
  select hid, ckid, hkid, year(doc_rq) * 100 + month(doc_rq), sum(sl), sum(je)
  from vjxc_kucun_move where doc_rq is not null
  group by hid, ckid, hkid, year(doc_rq) * 100 + month(doc_rq);
insert into jxc_kucun_nian (hid, ckid, hkid, nian, sl, je)
  select hid, ckid, hkid, yue / 100, sum(sl), sum(je) from jxc_kucun_yue group by hid, ckid, hkid, yue / 100;

-- SQLite: every ledger row that comes or goes passes as a movement (a change as the old
-- row going and the new one coming) through the view below, whose trigger adds it to its
-- month and its year.
-- sqlite only
create view jxc_kucun_moving as select hid, ckid, hkid, doc_rq, sl, je from vjxc_kucun_move where 0;
-- sqlite only
create trigger jxc_kucun_moving_add instead of insert on jxc_kucun_moving for each row when new.doc_rq is not null
begin
  insert into jxc_kucun_yue (hid, ckid, hkid, yue, sl, je)
  values (new.hid, new.ckid, new.hkid, cast(strftime('%Y%m', new.doc_rq) as integer), new.sl, new.je)
  on conflict (hid, ckid, hkid, yue) do update set sl = sl + excluded.sl, je = je + excluded.je;
  insert into jxc_kucun_nian (hid, ckid, hkid, nian, sl, je)
  values (new.hid, new.ckid, new.hkid, cast(strftime('%Y', new.doc_rq) as integer), new.sl, new.je)
  on conflict (hid, ckid, hkid, nian) do update set sl = sl + excluded.sl, je = je + excluded.je;
end;
-- sqlite only
create trigger jxc_kucun_period_in after insert on jxc_kucun for each row
begin
  insert into jxc_kucun_moving values (new.hid, new.ckid, new.hkid, new.doc_rq, new.h_sl, new.h_sl * new.h_dj);
end;
-- sqlite only
create trigger jxc_kucun_period_out after delete on jxc_kucun for each row
begin
  insert into jxc_kucun_moving values (old.hid, old.ckid, old.hkid, old.doc_rq, -old.h_sl, -old.h_sl * old.h_dj);
end;
-- sqlite only
create trigger jxc_kucun_period_change after update of hid, ckid, hkid, doc_rq, h_sl, h_dj on jxc_kucun for each row
begin
  insert into jxc_kucun_moving values (old.hid, old.ckid, old.hkid, old.doc_rq, -old.h_sl, -old.h_sl * old.h_dj),
                                      (new.hid, new.ckid, new.hkid, new.doc_rq, new.h_sl, new.h_sl * new.h_dj);
end;
-- sqlite only
create trigger jxc_kucun_xh_period_in after insert on jxc_kucun_xh for each row
begin
  insert into jxc_kucun_moving values (new.hid, new.ckid, new.hkid, new.doc_rq, -new.sl, -new.sl * new.h_dj);
end;
-- sqlite only
create trigger jxc_kucun_xh_period_out after delete on jxc_kucun_xh for each row
begin
  insert into jxc_kucun_moving values (old.hid, old.ckid, old.hkid, old.doc_rq, old.sl, old.sl * old.h_dj);
end;
-- sqlite only
create trigger jxc_kucun_xh_period_change after update of hid, ckid, hkid, doc_rq, sl, h_dj on jxc_kucun_xh
for each row
begin
  insert into jxc_kucun_moving values (old.hid, old.ckid, old.hkid, old.doc_rq, old.sl, old.sl * old.h_dj),
                                      (new.hid, new.ckid, new.hkid, new.doc_rq, -new.sl, -new.sl * new.h_dj);
end;

-- PostgreSQL: once per statement, over the rows it wrote (new_rows) and those it replaced
-- or removed (old_rows), their movements added up per month and per year. A statement that
-- changed nothing a sum holds (an issue raising what batches gave, the period close) adds
-- nothing.
-- postgres only
create function jxc_kucun_period_post() returns trigger language plpgsql as $$
declare
  quantity text := case TG_TABLE_NAME when 'jxc_kucun' then 'h_sl' else '-sl' end;
  coming text := format('select hid, ckid, hkid, doc_rq, %1$s sl, %1$s * h_dj je from new_rows', quantity);
  going text := format('select hid, ckid, hkid, doc_rq, -(%1$s) sl, -(%1$s) * h_dj je from old_rows', quantity);
begin
  execute format(
    'with moved as (select hid, ckid, hkid, extract(year from doc_rq)::integer * 100 + '
    'extract(month from doc_rq)::integer yue, sum(sl) sl, sum(je) je from (%s) M where doc_rq is not null '
    'group by 1, 2, 3, 4 having sum(sl) <> 0 or sum(je) <> 0), '
    'months as (insert into jxc_kucun_yue (hid, ckid, hkid, yue, sl, je) select hid, ckid, hkid, yue, sl, je '
    'from moved on conflict (hid, ckid, hkid, yue) do update '
    'set sl = jxc_kucun_yue.sl + excluded.sl, je = jxc_kucun_yue.je + excluded.je) '
    'insert into jxc_kucun_nian (hid, ckid, hkid, nian, sl, je) select hid, ckid, hkid, yue / 100, sum(sl), sum(je) '
    'from moved group by 1, 2, 3, 4 on conflict (hid, ckid, hkid, nian) do update '
    'set sl = jxc_kucun_nian.sl + excluded.sl, je = jxc_kucun_nian.je + excluded.je',
    case TG_OP when 'INSERT' then coming when 'DELETE' then going else coming || ' union all ' || going end);
  return null;
end
$$;
-- postgres only
create trigger jxc_kucun_period_in after insert on jxc_kucun referencing new table as new_rows
  for each statement execute function jxc_kucun_period_post();
-- postgres only
create trigger jxc_kucun_period_out after delete on jxc_kucun referencing old table as old_rows
  for each statement execute function jxc_kucun_period_post();
-- postgres only
create trigger jxc_kucun_period_change after update on jxc_kucun referencing old table as old_rows new table as new_rows
  for each statement execute function jxc_kucun_period_post();
-- postgres only
create trigger jxc_kucun_xh_period_in after insert on jxc_kucun_xh referencing new table as new_rows
  for each statement execute function jxc_kucun_period_post();
-- postgres only
create trigger jxc_kucun_xh_period_out after delete on jxc_kucun_xh referencing old table as old_rows
  for each statement execute function jxc_kucun_period_post();
-- postgres only
create trigger jxc_kucun_xh_period_change after update on jxc_kucun_xh
  referencing old table as old_rows new table as new_rows
  for each statement execute function jxc_kucun_period_post();
