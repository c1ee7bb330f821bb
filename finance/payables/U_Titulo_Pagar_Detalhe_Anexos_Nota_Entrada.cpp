/*
 * Lists the attachments of an incoming note together with those of its titles, and opens the file
 * of the chosen row. AbreAnexos runs the list for one note, and a click on the file-name cell
 * leads to AbreArquivo. The list carries no file contents: each row has a type and an id, and
 * these pick the table from which the single file is then read.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

// The note's own attachments, then those of its titles, found the three
// ways a title pays a note: naming it (when the note has no due-date rows
// and the title pays no cattle settlement), through its due-date rows, and
// as a payment of the settlement the note belongs to.
constexpr const char* kSqlAnexosNota = R"sql(
SELECT /*PRG #4044*/ 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO
  FROM VORTA_MAT.NOTA_ENTRADA_ANEXOS A
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, TA.DESCRICAO, TA.NOME_ARQUIVO,
       TA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO
  FROM VORTA_FIN.TITULO_PAGAR_ANEXOS TA, VORTA_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR = TA.SEQUENCIAL_TITULO_PAGAR
   AND ((T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
         AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V
                          WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
         AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AF
                          WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))
     OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM VORTA_MAT.VENCIMENTOS_NOTA V
                                       WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
     OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT AF.SEQUENCIAL_TITULO_PAGAR
                                        FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AF,
                                             VORTA_PEC.ACERTO_NOTA_FISCAL AN
                                       WHERE AN.ID_ACERTO = AF.ID_ACERTO
                                         AND AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA))
)sql";

// The contents are read only here, for one attachment at a time, which keeps the list light. This
// query and the next return the same two columns, so AbreArquivo can treat both results alike.
constexpr const char* kSqlArquivoNota = R"sql(
SELECT /*PRG #4044*/ NOME_ARQUIVO, ARQUIVO FROM VORTA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO
)sql";

constexpr const char* kSqlArquivoTitulo = R"sql(
SELECT /*PRG #4044*/ NOME_ARQUIVO, ARQUIVO FROM VORTA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO
)sql";

}  // namespace

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(
    TComponent* owner)
    : TF_Single_Form(owner) {
  Caption = "Anexos da Nota de Entrada";
  Q_NotaEntradaAnexos = QueryDaTela(this, "Q_NotaEntradaAnexos", kSqlAnexosNota);
  DS_NotaEntradaAnexos = FonteDe(this, "DS_NotaEntradaAnexos", Q_NotaEntradaAnexos);
  TcxGridDBTableView* v = Grade(this, "cxGridAnexos", this, DS_NotaEntradaAnexos, &cxGridAnexos);
  cxGridAnexosDBTableView1 = v;
  Coluna(v, "ORIGEM", "Origem");
  Coluna(v, "DESCRICAO", "Descrição");
  cxGridAnexosNOME_ARQUIVO = Coluna(v, "NOME_ARQUIVO", "Arquivo");
  // The column is kept in a member because its button is what opens the file; the row is taken
  // from the dataset, so the handler ignores the button index.
  cxGridAnexosNOME_ARQUIVO->Properties.OnButtonClick = [this](TObject* s, int) { AbreArquivo(s); };
  v->OptionsData.Editing = false;
}

// The query is closed first so that it runs again for the new note. The result lets the caller
// skip showing an empty form.
bool TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreAnexos(const Variant& Nota) {
  Q_NotaEntradaAnexos->Close();
  Q_NotaEntradaAnexos->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Nota);
  Q_NotaEntradaAnexos->Open();
  return !Q_NotaEntradaAnexos->IsEmpty();
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreArquivo(TObject*) {
  TQuery* a = Q_NotaEntradaAnexos;
  // Without a list or a current row there is nothing to open.
  if (!a->Active() || a->IsEmpty()) return;
  // ID_ANEXO alone does not identify a file, as the rows come from two tables. TIPO 'N' reads the
  // note's attachments and the other type, 'T', those of the titles.
  auto q =
      AbreQuery(a->FieldByName("TIPO")->AsString() == "N" ? kSqlArquivoNota : kSqlArquivoTitulo,
                {{"ID_ANEXO", a->FieldByName("ID_ANEXO")->Value()}});
  // The attachment may have been deleted since the list was read; the click then does nothing.
  if (q->IsEmpty()) return;
  AbreAnexo(q->FieldByName("NOME_ARQUIVO")->AsString(),
            q->FieldByName("ARQUIVO")->Value().AsBytes());
}

}  // namespace vorta
