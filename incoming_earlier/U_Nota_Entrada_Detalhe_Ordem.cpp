/*
 * Links a purchase order to the note and, where the installation asks for it, turns the order into
 * note items. The search only fills in NUMERO_ORDEM; nothing is stored until the save. The save
 * checks the number and then takes one of two paths: the base class's plain save, or storing the
 * link, running the database procedure and reopening the item list. Both the search and the save
 * read the note through the global detail screen, which must exist by then.
 */
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Ordem.h"

#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Ordem* F_Nota_Entrada_Detalhe_Ordem = nullptr;

namespace {

// Sent, approved orders of the family in the company, not closed by hand,
// with items still to receive.
constexpr const char* kSqlPesquisaOrdens = R"sql(
SELECT O.NUMERO_ORDEM "Ordem Compra", O.ANO_ORDEM_COMPRA "Ano", O.NUMERO_ORDEM_COMPRA "Número",
       O.DATA_EMISSAO "Emissão", F.RAZAO_SOCIAL "Fornecedor"
  FROM VORTA_MAT.ORDEM_COMPRA O, VORTA_MAT.FORNECEDOR F
 WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (F.CGC = :CNPJ
        OR F.CGC_MATRIZ = (SELECT MAX(F2.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CNPJ)
        OR F.CGC = (SELECT MAX(F3.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F3 WHERE F3.CGC = :CNPJ)
        OR F.CGC_MATRIZ = :CNPJ)
   AND O.ENVIADA = 1
   AND O.APROVADO = 'S'
   AND O.DATA_BAIXA IS NULL
   AND EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_COMPRA I
                WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
                  AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
                  AND NVL(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE)
)sql";

// The block commits by itself, so the generated items are permanent once it returns and a later
// failure on the screen does not take them back.
constexpr const char* kSqlGeraItemEntrada = R"sql(
BEGIN vorta_mat.pkg_item_entrada.gera_item_entrada(:sequencial_nota, :ano, :ordem); COMMIT; END;
)sql";

}  // namespace

TF_Nota_Entrada_Detalhe_Ordem::TF_Nota_Entrada_Detalhe_Ordem(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Ordem Compra";
  // An owner of another type gives a null data source, and the edit is then created without a row
  // behind it.
  auto* detalhe = dynamic_cast<TF_Nota_Entrada_Detalhe*>(owner);
  TDataSource* ds = detalhe ? detalhe->DS_Ordem_Compra_Entregue : nullptr;
  DBEdit1 = CampoDB(this, "DBEdit1", this, ds, "NUMERO_ORDEM");
  RotuloDe(this, "lbOrdem", DBEdit1, "Ordem Compra");
  b_pesquisa = Botao(this, "b_pesquisa", this, "", "Pesquisa Ordem Compra");
  b_pesquisa->OnClick = [this](TObject* s) { b_pesquisaClick(s); };
  LigaF3(DBEdit1, b_pesquisa);
  FirstTabField = DBEdit1;
}

TF_Nota_Entrada_Detalhe_Ordem::~TF_Nota_Entrada_Detalhe_Ordem() {
  if (F_Nota_Entrada_Detalhe_Ordem == this) F_Nota_Entrada_Detalhe_Ordem = nullptr;
}

// Searches by the head office's CNPJ when the supplier has one and by the supplier's own
// otherwise; the query widens either to the related suppliers. Cancelling the search returns null
// and leaves the row alone.
void TF_Nota_Entrada_Detalhe_Ordem::b_pesquisaClick(TObject*) {
  TQuery* n = F_Nota_Entrada_Detalhe->MainTable;
  const std::string matriz = Trim(n->FieldByName("CGC_MATRIZ")->AsString());
  const Variant cnpj(matriz.empty() ? Trim(n->FieldByName("CGC_FORNECEDOR")->AsString()) : matriz);
  const Variant escolha = F_PesquisaGlobal5->Open(
      kSqlPesquisaOrdens, 1, "", pgWordSearch, 1, 1,
      {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}, {"CNPJ", cnpj}});
  if (escolha.IsNull()) return;
  // Only a row being browsed needs Edit; one already being inserted or edited takes the number as
  // it is.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("NUMERO_ORDEM")->SetValue(escolha);
}

void TF_Nota_Entrada_Detalhe_Ordem::B_GravaClick(TObject* Sender) {
  // The edit with the focus has not had its exit yet when the button is pressed by shortcut, so
  // pending exits run before the number is checked.
  ExecutaOnExit();
  if (Trim(MainTable->FieldByName("NUMERO_ORDEM")->AsString()).empty()) {
    Application().MessageBox("Ordem de Compra inválida!", "Informação", MB_ICONINFORMATION);
    // Abort raises a silent exception: the save stops after the message and the dialog stays open
    // for correction.
    Abort();
  }
  TF_Nota_Entrada_Detalhe* d = F_Nota_Entrada_Detalhe;
  TTabSheet* itens = dynamic_cast<TTabSheet*>(d->FindComponent("TabSheetItens"));
  // Generation needs both the setting and a visible items tab; a note without that tab only stores
  // the link, through the base class.
  if (d->GERAR_ITEM_ENTRADA != 1 || !itens || !itens->TabVisible) {
    TF_DetailGrid2::B_GravaClick(Sender);
    return;
  }
  // The items come from the stored order link: a row the save refused
  // generates nothing and stays on the open dialog.
  Grava();
  // The procedure takes the order's year and number, not the document number the clerk typed, so
  // both must be in the row by this point.
  const Variant nota = d->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(kSqlGeraItemEntrada,
               {{"sequencial_nota", nota},
                {"ano", MainTable->FieldByName("ANO_ORDEM_COMPRA")->Value()},
                {"ordem", MainTable->FieldByName("NUMERO_ORDEM_COMPRA")->Value()}});
  });
  // The procedure wrote the items behind the open query's back; closing and reopening it with the
  // note's sequence brings them onto the screen.
  if (TQuery* q = dynamic_cast<TQuery*>(d->FindComponent("Q_Item_Entrada"))) {
    q->Close();
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
    q->Open();
  }
  // This path does not go through the base class's save handler, so it closes the dialog itself.
  Close();
}

}  // namespace vorta
