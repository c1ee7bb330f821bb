/*
 * Builds the ERP schema on an empty database and ties each database error of a script to the place
 * it came from. LoadSchema opens one transaction, sends the scripts through RunScript, adds the
 * occurrence triggers with LoadTriggers and commits; an exception on the way undoes the whole
 * load. Two paths lead to the engine: script statements go through Connection::Run and its dialect
 * adapter, the triggers go straight to SQLite. The scripts have to run first, because a trigger
 * can only be created on a table that exists.
 */
#include "database/Schema.h"

#include <sqlite3.h>

#include <string>

#include "database/Script.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"

namespace vorta {

// The whole text is split before the first statement runs, so nothing a statement does can change
// how the rest is cut. A script that is empty or holds only comments runs nothing and raises
// nothing. No transaction is opened here: what a failure leaves behind is up to the caller, and
// LoadSchema relies on its own rollback for that.
void RunScript(Connection& connection, std::string_view script, std::string_view scriptName) {
  for (const ScriptStatement& statement : SplitScript(script)) {
    try {
      connection.Run(statement.Text);
    } catch (const EDatabaseError& e) {
      throw EDatabaseError(e.OracleCode(), std::string(scriptName) + ":" +
                                               std::to_string(statement.Line) + ": " + e.Message());
    }
  }
}

namespace {

// What the plant's database does by itself when an occurrence of a payable
// is written or deleted: an occurrence type marked to update the title
// changes it. A rebate occurrence leaves the title's rebate at the sum of
// its rebate occurrences (as the title's save computes it); a due-date
// occurrence moves the due date to its date ("20/01/2027", or its digits
// alone), and deleting it (the newest first, as the screen allows) moves
// it back to the one before, or to the original due date. A new-number or
// new-bank-number occurrence makes its complement the title's number or its
// bank's number; deleting it puts back the complement of the newest one of
// its kind left (the number before the first one is kept nowhere, so that
// one stays). Written in the
// engine's own dialect, on the engine's names: the adapter carries no
// triggers. Dates are day numbers since 30/12/1899 (julian day 2415018.5).
constexpr const char* kOccurrenceTriggers[] = {
    R"sql(
CREATE TRIGGER "vorta_fin.historico_ocorrencia_atualiza_titulo"
AFTER INSERT ON "vorta_fin.historico_ocorrencia"
BEGIN
  UPDATE "vorta_fin.titulo_pagar"
     SET abatimento = (SELECT COALESCE(SUM(TO_NUMBER(h.complemento)), 0)
                         FROM "vorta_fin.historico_ocorrencia" h, "vorta_fin.ocorrencia_pagar" o
                        WHERE h.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar
                          AND o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
                          AND o.tipo_complemento = 'N' AND o.campo_modificacao = 'A'
                          AND o.tipo_modificacao = 'A' AND o.atualiza_titulo = 1)
   WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar
     AND EXISTS (SELECT 1 FROM "vorta_fin.ocorrencia_pagar" k
                  WHERE k.id_ocorrencia_pagar = NEW.id_ocorrencia_pagar
                    AND k.tipo_complemento = 'N' AND k.campo_modificacao = 'A'
                    AND k.tipo_modificacao = 'A' AND k.atualiza_titulo = 1);
  UPDATE "vorta_fin.titulo_pagar"
     SET data_vencimento = julianday(substr(replace(NEW.complemento, '/', ''), 5, 4) || '-' ||
                                     substr(replace(NEW.complemento, '/', ''), 3, 2) || '-' ||
                                     substr(replace(NEW.complemento, '/', ''), 1, 2)) - 2415018.5
   WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar
     AND length(replace(NEW.complemento, '/', '')) = 8
     AND julianday(substr(replace(NEW.complemento, '/', ''), 5, 4) || '-' ||
                   substr(replace(NEW.complemento, '/', ''), 3, 2) || '-' ||
                   substr(replace(NEW.complemento, '/', ''), 1, 2)) IS NOT NULL
     AND EXISTS (SELECT 1 FROM "vorta_fin.ocorrencia_pagar" k
                  WHERE k.id_ocorrencia_pagar = NEW.id_ocorrencia_pagar
                    AND k.tipo_complemento = 'D' AND k.campo_modificacao = 'V'
                    AND k.atualiza_titulo = 1);
  UPDATE "vorta_fin.titulo_pagar"
     SET numero_titulo = TRIM(NEW.complemento)
   WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar
     AND TRIM(COALESCE(NEW.complemento, '')) NOT IN ('', '.')
     AND EXISTS (SELECT 1 FROM "vorta_fin.ocorrencia_pagar" k
                  WHERE k.id_ocorrencia_pagar = NEW.id_ocorrencia_pagar
                    AND k.campo_modificacao = 'U' AND k.atualiza_titulo = 1);
  UPDATE "vorta_fin.titulo_pagar"
     SET numero_titulo_banco = TRIM(NEW.complemento)
   WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar
     AND TRIM(COALESCE(NEW.complemento, '')) NOT IN ('', '.')
     AND EXISTS (SELECT 1 FROM "vorta_fin.ocorrencia_pagar" k
                  WHERE k.id_ocorrencia_pagar = NEW.id_ocorrencia_pagar
                    AND k.campo_modificacao = 'R' AND k.atualiza_titulo = 1);
END
)sql",
    R"sql(
CREATE TRIGGER "vorta_fin.historico_ocorrencia_desfaz_titulo"
AFTER DELETE ON "vorta_fin.historico_ocorrencia"
BEGIN
  UPDATE "vorta_fin.titulo_pagar"
     SET abatimento = (SELECT COALESCE(SUM(TO_NUMBER(h.complemento)), 0)
                         FROM "vorta_fin.historico_ocorrencia" h, "vorta_fin.ocorrencia_pagar" o
                        WHERE h.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
                          AND o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
                          AND o.tipo_complemento = 'N' AND o.campo_modificacao = 'A'
                          AND o.tipo_modificacao = 'A' AND o.atualiza_titulo = 1)
   WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
     AND EXISTS (SELECT 1 FROM "vorta_fin.ocorrencia_pagar" k
                  WHERE k.id_ocorrencia_pagar = OLD.id_ocorrencia_pagar
                    AND k.tipo_complemento = 'N' AND k.campo_modificacao = 'A'
                    AND k.tipo_modificacao = 'A' AND k.atualiza_titulo = 1);
  UPDATE "vorta_fin.titulo_pagar"
     SET data_vencimento = COALESCE(
           (SELECT julianday(substr(replace(h.complemento, '/', ''), 5, 4) || '-' ||
                             substr(replace(h.complemento, '/', ''), 3, 2) || '-' ||
                             substr(replace(h.complemento, '/', ''), 1, 2)) - 2415018.5
              FROM "vorta_fin.historico_ocorrencia" h, "vorta_fin.ocorrencia_pagar" o
             WHERE h.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
               AND o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
               AND o.tipo_complemento = 'D' AND o.campo_modificacao = 'V'
               AND o.atualiza_titulo = 1
               AND length(replace(h.complemento, '/', '')) = 8
             ORDER BY h.data_criacao DESC, h.id_historico_ocorrencia DESC
             LIMIT 1),
           data_vencimento_original)
   WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
     AND EXISTS (SELECT 1 FROM "vorta_fin.ocorrencia_pagar" k
                  WHERE k.id_ocorrencia_pagar = OLD.id_ocorrencia_pagar
                    AND k.tipo_complemento = 'D' AND k.campo_modificacao = 'V'
                    AND k.atualiza_titulo = 1);
  UPDATE "vorta_fin.titulo_pagar"
     SET numero_titulo = (
           SELECT TRIM(h.complemento)
             FROM "vorta_fin.historico_ocorrencia" h, "vorta_fin.ocorrencia_pagar" o
            WHERE h.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
              AND o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
              AND o.campo_modificacao = 'U' AND o.atualiza_titulo = 1
              AND TRIM(COALESCE(h.complemento, '')) NOT IN ('', '.')
            ORDER BY h.data_criacao DESC, h.id_historico_ocorrencia DESC
            LIMIT 1)
   WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
     AND EXISTS (SELECT 1 FROM "vorta_fin.ocorrencia_pagar" k
                  WHERE k.id_ocorrencia_pagar = OLD.id_ocorrencia_pagar
                    AND k.campo_modificacao = 'U' AND k.atualiza_titulo = 1)
     AND EXISTS (SELECT 1 FROM "vorta_fin.historico_ocorrencia" h, "vorta_fin.ocorrencia_pagar" o
                  WHERE h.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
                    AND o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
                    AND o.campo_modificacao = 'U' AND o.atualiza_titulo = 1
                    AND TRIM(COALESCE(h.complemento, '')) NOT IN ('', '.'));
  UPDATE "vorta_fin.titulo_pagar"
     SET numero_titulo_banco = (
           SELECT TRIM(h.complemento)
             FROM "vorta_fin.historico_ocorrencia" h, "vorta_fin.ocorrencia_pagar" o
            WHERE h.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
              AND o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
              AND o.campo_modificacao = 'R' AND o.atualiza_titulo = 1
              AND TRIM(COALESCE(h.complemento, '')) NOT IN ('', '.')
            ORDER BY h.data_criacao DESC, h.id_historico_ocorrencia DESC
            LIMIT 1)
   WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
     AND EXISTS (SELECT 1 FROM "vorta_fin.ocorrencia_pagar" k
                  WHERE k.id_ocorrencia_pagar = OLD.id_ocorrencia_pagar
                    AND k.campo_modificacao = 'R' AND k.atualiza_titulo = 1)
     AND EXISTS (SELECT 1 FROM "vorta_fin.historico_ocorrencia" h, "vorta_fin.ocorrencia_pagar" o
                  WHERE h.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar
                    AND o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
                    AND o.campo_modificacao = 'R' AND o.atualiza_titulo = 1
                    AND TRIM(COALESCE(h.complemento, '')) NOT IN ('', '.'));
END
)sql",
};

// Goes around both SplitScript and the adapter. The splitter would cut a trigger at the first line
// of its body that ends with ";", since text starting with CREATE is not a block to it;
// sqlite3_exec takes the whole CREATE TRIGGER as one statement. SQLite resolves the functions in a
// trigger's body when a statement that fires it is prepared, so a connection that writes or
// deletes occurrences needs TO_NUMBER, which is not built into SQLite.
void LoadTriggers(Connection& connection) {
  // Both triggers run AFTER the change, so the sums and the searches for the newest occurrence
  // already include the inserted row or miss the deleted one. With rebates of 10 and 5 the title
  // holds 15, and deleting the 5 recomputes 10 instead of subtracting. A due date of "20/01/2027"
  // loses its slashes, is cut into 2027-01-20 and becomes julian day 2461425.5, stored as 46407.
  // On insert, eight characters that form no date leave the due date alone, and a blank or "."
  // complement leaves the numbers alone.
  for (const char* trigger : kOccurrenceTriggers) {
    char* error = nullptr;
    if (sqlite3_exec(connection.Native(), trigger, nullptr, nullptr, &error) != SQLITE_OK) {
      // The text belongs to SQLite and is copied before sqlite3_free releases it; the exception
      // would otherwise read freed memory. The pointer can be null, which sqlite3_free accepts.
      const std::string message = error ? error : "unknown error";
      sqlite3_free(error);
      throw EDatabaseError(std::string("schema triggers: ") + message);
    }
  }
}

}  // namespace

// StartTransaction stays outside the try: if it fails, no transaction of this call exists to roll
// back.
void LoadSchema(Connection& connection) {
  connection.StartTransaction();
  try {
    // The order of the list is the load order, so a script can build on objects of the ones before
    // it. The first failure ends the loop.
    for (const SchemaScript& script : SchemaScripts())
      RunScript(connection, script.Text, script.Name);
    LoadTriggers(connection);
    // Inside the try as well, so a commit that fails is rolled back like a failing statement.
    // SQLite keeps CREATE statements within the transaction, hence a failed load leaves none of
    // its tables or triggers.
    connection.Commit();
  } catch (...) {
    connection.Rollback();
    // Rethrows the same exception, with the script name and line that RunScript put in front.
    throw;
  }
}

}  // namespace vorta
