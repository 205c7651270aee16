-- The goods search (masterdata/search/goods_search.h) finds a typed text in any part of
-- a goods item's code, search code, name, model or barcode, in any letter case, fast
-- at 100,000 goods.
--
-- SQLite: a full-text index of trigrams over those five columns, reading zl_hp as its
-- content and kept in step by the triggers below; texts of one or two characters
-- match at the start of a column through the case-blind indexes.
-- sqlite only
create virtual table zl_hp_search using fts5(h_code, h_pym, h_name, h_xh, h_tm, content='zl_hp',
  content_rowid='autoid', tokenize='trigram');
-- sqlite only
insert into zl_hp_search (zl_hp_search) values ('rebuild');
-- sqlite only
create trigger zl_hp_search_insert after insert on zl_hp for each row
begin
  insert into zl_hp_search (rowid, h_code, h_pym, h_name, h_xh, h_tm)
    values (new.autoid, new.h_code, new.h_pym, new.h_name, new.h_xh, new.h_tm);
end;
-- The index forgets a row by the values it was given for it, so the old ones go first.
-- sqlite only
create trigger zl_hp_search_delete after delete on zl_hp for each row
begin
  insert into zl_hp_search (zl_hp_search, rowid, h_code, h_pym, h_name, h_xh, h_tm)
    values ('delete', old.autoid, old.h_code, old.h_pym, old.h_name, old.h_xh, old.h_tm);
end;
-- Stock postings update other columns of zl_hp often; only these five reach the index.
-- sqlite only
create trigger zl_hp_search_update after update of autoid, h_code, h_pym, h_name, h_xh, h_tm on zl_hp for each row
begin
  insert into zl_hp_search (zl_hp_search, rowid, h_code, h_pym, h_name, h_xh, h_tm)
    values ('delete', old.autoid, old.h_code, old.h_pym, old.h_name, old.h_xh, old.h_tm);
  insert into zl_hp_search (rowid, h_code, h_pym, h_name, h_xh, h_tm)
    values (new.autoid, new.h_code, new.h_pym, new.h_name, new.h_xh, new.h_tm);
end;
-- sqlite only
create index zl_hp_code_nocase on zl_hp (h_code collate nocase);
-- sqlite only
create index zl_hp_pym_nocase on zl_hp (h_pym collate nocase);
-- sqlite only
create index zl_hp_name_nocase on zl_hp (h_name collate nocase);
-- sqlite only
create index zl_hp_xh_nocase on zl_hp (h_xh collate nocase);
-- sqlite only
create index zl_hp_tm_nocase on zl_hp (h_tm collate nocase);

-- PostgreSQL: trigram indexes on the five columns answer ILIKE for any part of a text, and
-- indexes of the lower-cased columns in byte order answer a text's start; the server keeps
-- them in step itself.
-- postgres only
create extension if not exists pg_trgm;
-- postgres only
create index zl_hp_code_trgm on zl_hp using gin (h_code gin_trgm_ops);
-- postgres only
create index zl_hp_pym_trgm on zl_hp using gin (h_pym gin_trgm_ops);
-- postgres only
create index zl_hp_name_trgm on zl_hp using gin (h_name gin_trgm_ops);
-- postgres only
create index zl_hp_xh_trgm on zl_hp using gin (h_xh gin_trgm_ops);
-- postgres only
create index zl_hp_tm_trgm on zl_hp using gin (h_tm gin_trgm_ops);
-- postgres only
create index zl_hp_code_lower on zl_hp ((lower(h_code) collate "C"));
-- postgres only
create index zl_hp_pym_lower on zl_hp ((lower(h_pym) collate "C"));
-- postgres only
create index zl_hp_name_lower on zl_hp ((lower(h_name) collate "C"));
-- postgres only
create index zl_hp_xh_lower on zl_hp ((lower(h_xh) collate "C"));
-- postgres only
create index zl_hp_tm_lower on zl_hp ((lower(h_tm) collate "C"));
-- Under a LIMIT the planner may rather read the table from its start, expecting matches
-- spread evenly; where they lie far into it (codes entered in sequence) that reads most of
-- the table. The two searches therefore plan without reading the whole table.
-- The goods whose columns match the ILIKE pattern (backslash escapes), `most` at the most.
-- postgres only
create function zl_hp_search_anywhere(pattern text, most integer) returns setof integer
language sql stable set enable_seqscan = off as $$
  select autoid from zl_hp
  where h_code ilike pattern or h_pym ilike pattern or h_name ilike pattern or h_xh ilike pattern
     or h_tm ilike pattern
  limit most
$$;
-- The goods with a column that starts with the text, any letter case, `most` at the most:
-- each column's index read in order up to `most` entries (a bitmap of them all would read
-- every goods item for a one-letter text that starts every code).
-- postgres only
create function zl_hp_search_start(typed text, most integer) returns setof integer
language sql stable set enable_seqscan = off set enable_bitmapscan = off as $$
  (select autoid from zl_hp
   where lower(h_code) collate "C" >= lower(typed) and lower(h_code) collate "C" < lower(typed) || chr(1114111)
   limit most)
  union
  (select autoid from zl_hp
   where lower(h_pym) collate "C" >= lower(typed) and lower(h_pym) collate "C" < lower(typed) || chr(1114111)
   limit most)
  union
  (select autoid from zl_hp
   where lower(h_name) collate "C" >= lower(typed) and lower(h_name) collate "C" < lower(typed) || chr(1114111)
   limit most)
  union
  (select autoid from zl_hp
   where lower(h_xh) collate "C" >= lower(typed) and lower(h_xh) collate "C" < lower(typed) || chr(1114111)
   limit most)
  union
  (select autoid from zl_hp
   where lower(h_tm) collate "C" >= lower(typed) and lower(h_tm) collate "C" < lower(typed) || chr(1114111)
   limit most)
  limit most
$$;
