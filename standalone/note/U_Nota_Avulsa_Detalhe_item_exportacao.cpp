/*
 * Ties an exported item of a stand-alone note to the incoming note its goods came from. The key is
 * either typed or picked from a search, and both ways end in DBEditChaveExit, which reads the note
 * again, refuses it when no balance is left, and copies its number, date, series and supplier into
 * the row. The row belongs to the item form that owns this one: the controls are bound to that
 * form's data source and the handlers write to its query.
 */
#include "standalone/note/U_Nota_Avulsa_Detalhe_item_exportacao.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item.h"

namespace vorta {

using detalhe_avulsa::Texto;

namespace {

// The incoming notes of goods received for export (CFOP 1501 or 2501) that
// still have the material of the product to export: the quantity bought
// less what issued stand-alone notes and orders not cancelled took of it
// (the product and the item are the program's codes).
const char* const kSqlPesquisaNotas = R"sql(
SELECT /*PRG# 4488*/ * FROM (
SELECT T.SEQUENCIAL_NOTA_ENTRADA "Código", T.DATA_ENTRADA "Data Entrada", T.ESPECIE "Espécie",
       T.SERIE "Série", T.NOTA_ENTRADA "Documento",
       F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL "Fornecedor", I.QUANTIDADE "Quantidade Compra",
       I.UNIDADE_MEDIDA "Unidade Medida",
       I.QUANTIDADE
         - NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                  FROM VORTA_MAT.ITEM_NOTA_EXPORTACAO X, VORTA_MAT.ITEM_NOTA_SERVICO S,
                       VORTA_MAT.NOTA_SAIDA NS
                 WHERE X.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
                   AND X.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                   AND S.SEQUENCIAL_ITEM_NOTA_SERVICO = X.SEQUENCIAL_ITEM_NOTA_SERVICO
                   AND NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA
                   AND NS.SITUACAO = 'I'), 0)
         - NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                  FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO X, VORTA_VEN.ITEM_PEDIDO IP,
                       VORTA_VEN.PEDIDO P
                 WHERE X.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
                   AND X.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                   AND IP.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
                   AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
                   AND P.SITUACAO <> 'C'), 0) "Saldo"
  FROM VORTA_MAT.NOTA_ENTRADA T, VORTA_NFE.NOTA_FISCAL N, VORTA_MAT.ITEM_ENTRADA I,
       VORTA_MAT.FORNECEDOR F, VORTA_VEN.PRODUTO P
 WHERE N.ID_NOTA_FISCAL (+) = T.ID_NOTA_FISCAL
   AND I.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
   AND TO_CHAR(TRUNC(I.CODIGO_NATUREZA_OPERACAO)) IN ('1501', '2501')
   AND I.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND P.CODIGO_PRODUTO = @PRODUTO@
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_NOTA_EXPORTACAO E
                    WHERE E.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
                      AND E.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                      AND E.SEQUENCIAL_ITEM_NOTA_SERVICO = @ITEM@))
 WHERE "Saldo" > 0
 ORDER BY "Data Entrada" DESC
)sql";

// Gives the display columns of one note for one material, and only while a balance is left. With
// 100 bought, 60 taken by issued notes and 40 by orders not cancelled, the balance is 0 and no row
// comes back. NVL matters here: SUM over no rows is null, and without it a note nothing was taken
// from would compare as null and drop out. DBEditChaveExit copies the columns by name, so the
// aliases must stay equal to the field names of the edited row.
const char* const kSqlNota = R"sql(
SELECT /*PRG# 4488*/ N.NOTA_ENTRADA, N.DATA_ENTRADA, N.SERIE,
       F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.FORNECEDOR F, VORTA_MAT.ITEM_ENTRADA I
 WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
   AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND I.QUANTIDADE
         - NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                  FROM VORTA_MAT.ITEM_NOTA_EXPORTACAO X, VORTA_MAT.ITEM_NOTA_SERVICO S,
                       VORTA_MAT.NOTA_SAIDA NS
                 WHERE X.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                   AND X.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                   AND S.SEQUENCIAL_ITEM_NOTA_SERVICO = X.SEQUENCIAL_ITEM_NOTA_SERVICO
                   AND NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA
                   AND NS.SITUACAO = 'I'), 0)
         - NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                  FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO X, VORTA_VEN.ITEM_PEDIDO IP,
                       VORTA_VEN.PEDIDO P
                 WHERE X.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                   AND X.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                   AND IP.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
                   AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
                   AND P.SITUACAO <> 'C'), 0) > 0
)sql";

}  // namespace

TF_Nota_Avulsa_Detalhe_item_exportacao::TF_Nota_Avulsa_Detalhe_item_exportacao(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Serviços Exportação";
  item_ = dynamic_cast<TF_Nota_Avulsa_Detalhe_Item*>(owner);
  // With an owner of another class item_ is null and the fields are built without a data source.
  // That covers construction only, since both handlers read through item_ directly.
  TDataSource* ds = item_ ? item_->DS_ItemExportacao : nullptr;
  Panel1 = Painel(this, "Panel1", this, alClient);
  Rotulo(this, "lbNumeroRe", Panel1, "Número R.E.");
  DBEditNumeroRe = CampoDB(this, "DBEditNumeroRe", Panel1, ds, "NUMERO_RE");
  Rotulo(this, "lbChave", Panel1, "Chave Nota de Entrada");
  DBEditChave = CampoDB(this, "DBEditChave", Panel1, ds, "SEQUENCIAL_NOTA_ENTRADA");
  b_nota = Botao(this, "b_nota", Panel1, "");
  // The lambda calls the virtual method, so an override in a derived form is the one that runs.
  b_nota->OnClick = [this](TObject* s) { b_notaClick(s); };
  // F3 in the key field goes through the button's own click, so keyboard and mouse share one path.
  DBEditChave->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3) b_nota->Click();
  };
  DBEditChave->OnExit = [this](TObject* s) { DBEditChaveExit(s); };
  Rotulo(this, "lbQuantidade", Panel1, "Quantidade Exportada");
  DBEditQuantidade = CampoDB(this, "DBEditQuantidade", Panel1, ds, "QUANTIDADE_EXPORTADA");
  Rotulo(this, "lbNota", Panel1, "Nota de Entrada");
  // This field and the three after it show columns of the edited row itself. They are filled by
  // DBEditChaveExit, not looked up by the controls.
  DBTextNota = TextoDB(this, "DBTextNota", Panel1, ds, "NOTA_ENTRADA");
  Rotulo(this, "lbSerie", Panel1, "Série");
  DBTextSerie = TextoDB(this, "DBTextSerie", Panel1, ds, "SERIE");
  Rotulo(this, "lbData", Panel1, "Data de Entrada");
  DBTextData = TextoDB(this, "DBTextData", Panel1, ds, "DATA_ENTRADA");
  Rotulo(this, "lbFornecedor", Panel1, "Fornecedor");
  DBTextFornecedor = TextoDB(this, "DBTextFornecedor", Panel1, ds, "FORNECEDOR");
  FirstTabField = DBEditNumeroRe;
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::b_notaClick(TObject*) {
  if (DBEditChave->CanFocus()) DBEditChave->SetFocus();
  TQuery* item = item_->Item();
  // Both markers are replaced in the SQL text by numbers: for product 120 the condition reads
  // P.CODIGO_PRODUTO = 120. The item number feeds the NOT EXISTS, which keeps out of the list the
  // notes this item has already taken the same material from.
  std::string sql =
      StringReplace(kSqlPesquisaNotas, "@PRODUTO@",
                    NumeroSQL(detalhe_avulsa::Numero(item, "CODIGO_PRODUTO")), true, false);
  sql = StringReplace(sql, "@ITEM@",
                      NumeroSQL(detalhe_avulsa::Numero(item, "SEQUENCIAL_ITEM_NOTA_SERVICO")), true,
                      false);
  const Variant nota = F_PesquisaGlobal5->Open(sql, 1, "", pgSingle, 3, 1);
  // A null result leaves the row and its state untouched.
  if (nota.IsNull()) return;
  TQuery* q = item_->Q_ItemExportacao;
  // A field can be written only in edit or insert state. Edit is called from browse alone, so a
  // row being inserted stays an insert.
  if (q->State() == dsBrowse) q->Edit();
  q->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota);
  // Writing the field from code does not fire the control's exit event, so the check is called by
  // hand. The row is no longer in browse state here, so the early return for that state does not
  // apply.
  DBEditChaveExit(DBEditChave);
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::DBEditChaveExit(TObject*) {
  TQuery* q = item_->Q_ItemExportacao;
  // In browse state there is no change to check and the fields could not be written. An empty key
  // is let through without a message, so the user can leave the field blank.
  if (q->State() == dsBrowse || detalhe_avulsa::Vazio(q, "SEQUENCIAL_NOTA_ENTRADA")) return;
  // CODIGO_MATERIAL is not entered on this form and must already be in the row. A null one equals
  // nothing in SQL, so even a valid note would then be refused.
  auto n = AbreQuery(
      kSqlNota, {{"SEQUENCIAL_NOTA_ENTRADA", q->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                 {"CODIGO_MATERIAL", q->FieldByName("CODIGO_MATERIAL")->Value()}});
  if (n->IsEmpty())
    Recusa(
        "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! "
        "Por favor verifique!");
  // Only the names listed here are copied. A further column has to exist in kSqlNota and in the
  // edited row under the same name.
  for (const char* c : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"})
    q->FieldByName(c)->SetValue(n->FieldByName(c)->Value());
}

}  // namespace vorta
