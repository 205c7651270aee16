-- The goods search finds a text of one or two characters anywhere in a goods item's code,
-- search code, name, model or barcode, as the trigram indexes do for longer texts: most
-- Chinese goods words are two characters ("手机" in "华为手机").
--
-- zl_hp_gram holds every one- and two-character piece of those five columns, lower-cased,
-- once per goods item, with the item's enabled flag in its key, so that the enabled goods
-- holding a piece are read from the index first and a search never reads past what it
-- hands back. The triggers below keep it in step on both engines: the pieces of a row's
-- old values go before the row changes or goes, those of its new values come after.

-- Character positions, for cutting the columns into pieces where the engine has no row
-- generator usable in a trigger; longer than any of the five columns.
create table zl_hp_gram_pos (n integer not null primary key);
with recursive counted (n) as (select 1 union all select n + 1 from counted where n < 1000)
insert into zl_hp_gram_pos (n) select n from counted;

-- Every piece of every goods item, with duplicates (a piece in two columns).
create view zl_hp_grams as
  select H.autoid hid, H.bit_en, substr(lower(H.h_code), P.n, 1) gram
  from zl_hp H join zl_hp_gram_pos P on P.n <= length(H.h_code)
  union all
  select H.autoid, H.bit_en, substr(lower(H.h_code), P.n, 2) from zl_hp H join zl_hp_gram_pos P on P.n < length(H.h_code)
  union all
  select H.autoid, H.bit_en, substr(lower(H.h_pym), P.n, 1) from zl_hp H join zl_hp_gram_pos P on P.n <= length(H.h_pym)
  union all
  select H.autoid, H.bit_en, substr(lower(H.h_pym), P.n, 2) from zl_hp H join zl_hp_gram_pos P on P.n < length(H.h_pym)
  union all
  select H.autoid, H.bit_en, substr(lower(H.h_name), P.n, 1) from zl_hp H join zl_hp_gram_pos P on P.n <= length(H.h_name)
  union all
  select H.autoid, H.bit_en, substr(lower(H.h_name), P.n, 2) from zl_hp H join zl_hp_gram_pos P on P.n < length(H.h_name)
  union all
  select H.autoid, H.bit_en, substr(lower(H.h_xh), P.n, 1) from zl_hp H join zl_hp_gram_pos P on P.n <= length(H.h_xh)
  union all
  select H.autoid, H.bit_en, substr(lower(H.h_xh), P.n, 2) from zl_hp H join zl_hp_gram_pos P on P.n < length(H.h_xh)
  union all
  select H.autoid, H.bit_en, substr(lower(H.h_tm), P.n, 1) from zl_hp H join zl_hp_gram_pos P on P.n <= length(H.h_tm)
  union all
  select H.autoid, H.bit_en, substr(lower(H.h_tm), P.n, 2) from zl_hp H join zl_hp_gram_pos P on P.n < length(H.h_tm);

-- sqlite only
create table zl_hp_gram (
  gram varchar(2) not null,
  bit_en integer not null,
  hid integer not null,
  primary key (gram, bit_en, hid)
) without rowid;
-- postgres only
create table zl_hp_gram (
  gram varchar(2) collate "C" not null,
  bit_en integer not null,
  hid integer not null,
  primary key (gram, bit_en, hid)
);
insert into zl_hp_gram (gram, bit_en, hid) select distinct gram, bit_en, hid from zl_hp_grams;

-- sqlite only
create trigger zl_hp_gram_insert after insert on zl_hp for each row
begin
  insert into zl_hp_gram (gram, bit_en, hid) select distinct gram, bit_en, hid from zl_hp_grams where hid = new.autoid;
end;
-- sqlite only
create trigger zl_hp_gram_forget before update of autoid, bit_en, h_code, h_pym, h_name, h_xh, h_tm on zl_hp
for each row
begin
  delete from zl_hp_gram
  where hid = old.autoid and bit_en = old.bit_en and gram in (select gram from zl_hp_grams where hid = old.autoid);
end;
-- sqlite only
create trigger zl_hp_gram_update after update of autoid, bit_en, h_code, h_pym, h_name, h_xh, h_tm on zl_hp
for each row
begin
  insert into zl_hp_gram (gram, bit_en, hid) select distinct gram, bit_en, hid from zl_hp_grams where hid = new.autoid;
end;
-- sqlite only
create trigger zl_hp_gram_delete before delete on zl_hp for each row
begin
  delete from zl_hp_gram
  where hid = old.autoid and bit_en = old.bit_en and gram in (select gram from zl_hp_grams where hid = old.autoid);
end;

-- postgres only
create function zl_hp_gram_forget() returns trigger language plpgsql as $$
begin
  delete from zl_hp_gram
  where hid = old.autoid and bit_en = old.bit_en and gram in (select gram from zl_hp_grams where hid = old.autoid);
  if tg_op = 'DELETE' then
    return old;
  end if;
  return new;
end
$$;
-- postgres only
create trigger zl_hp_gram_forget before delete or update of autoid, bit_en, h_code, h_pym, h_name, h_xh, h_tm
on zl_hp for each row execute function zl_hp_gram_forget();
-- postgres only
create function zl_hp_gram_learn() returns trigger language plpgsql as $$
begin
  insert into zl_hp_gram (gram, bit_en, hid) select distinct gram, bit_en, hid from zl_hp_grams where hid = new.autoid;
  return null;
end
$$;
-- postgres only
create trigger zl_hp_gram_learn after insert or update of autoid, bit_en, h_code, h_pym, h_name, h_xh, h_tm
on zl_hp for each row execute function zl_hp_gram_learn();

-- The longer texts: the trigram search, enabled or disabled goods alone, `most` at the most.
-- postgres only
create function zl_hp_search_anywhere(pattern text, enabled integer, most integer) returns setof integer
language sql stable set enable_seqscan = off as $$
  select autoid from zl_hp
  where (h_code ilike pattern or h_pym ilike pattern or h_name ilike pattern or h_xh ilike pattern
         or h_tm ilike pattern)
    and bit_en = enabled
  limit most
$$;

-- What answered short texts at the start of a column only; the typed code's own index stays.
-- postgres only
drop function zl_hp_search_anywhere(text, integer);
-- postgres only
drop function zl_hp_search_start(text, integer);
-- postgres only
drop index zl_hp_pym_lower;
-- postgres only
drop index zl_hp_name_lower;
-- postgres only
drop index zl_hp_xh_lower;
-- postgres only
drop index zl_hp_tm_lower;
-- sqlite only
drop index zl_hp_pym_nocase;
-- sqlite only
drop index zl_hp_name_nocase;
-- sqlite only
drop index zl_hp_xh_nocase;
-- sqlite only
drop index zl_hp_tm_nocase;
