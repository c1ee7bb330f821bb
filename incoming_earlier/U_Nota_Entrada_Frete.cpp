/*
 * Links a freight note to one goods note through the row held by the detail screen's freight
 * dataset. The clerk types or searches a supplier and a note number; leaving the supplier field
 * fills in its name and switches the note search on or off. Saving turns supplier, number and
 * company into the goods note's key and then lets the base dialog store the row. The company comes
 * from the note on the global detail screen, which must therefore exist whenever a note is
 * searched or saved.
 */
#include "frame/RotinasTextoNumero.h"
#include "incoming_earlier/U_Nota_Entrada_Frete.h"

#include <cmath>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_Nota_Entrada_Frete* F_Nota_Entrada_Frete = nullptr;

namespace {

constexpr const char* kSqlPesquisaFornecedorFrete = R"sql(
SELECT F.RAZAO_SOCIAL "Razão Social", F.CODIGO_FORNECEDOR "Código", F.CGC "CGC", F.NOME_FANTASIA "Fantasia"
  FROM VORTA_MAT.FORNECEDOR F
)sql";

// Column order matters to the callers: b_NotaClick takes column 1, the number, and
// ObtemSequencialNota takes column 6, the key. A null NOTA_ENTRADA lists all the supplier's notes
// in the company; a number narrows the list to the notes that share it.
constexpr const char* kSqlNotasFornecedor = R"sql(
SELECT N.NOTA_ENTRADA "Nota Entrada", N.SERIE "Série", N.ESPECIE "Espécie", N.DATA_ENTRADA "Data Entrada",
       N.DATA_EMISSAO "Data Emissão", N.SEQUENCIAL_NOTA_ENTRADA "Sequencial"
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (:NOTA_ENTRADA IS NULL OR N.NOTA_ENTRADA = :NOTA_ENTRADA)
)sql";

// Filters as kSqlNotasFornecedor does when given a number, so the notes counted here are the ones
// the clerk is then offered.
constexpr const char* kSqlNotasNumero = R"sql(
SELECT N.SEQUENCIAL_NOTA_ENTRADA
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.NOTA_ENTRADA = :NOTA_ENTRADA
   AND N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

Variant EmpresaDaNota() {
  return F_Nota_Entrada_Detalhe->MainTable->FieldByName("CODIGO_EMPRESA")->Value();
}

}  // namespace

TF_Nota_Entrada_Frete::TF_Nota_Entrada_Frete(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Rateio de Frete";
  // An owner of another class gives a null data source, and the fields are built with that.
  auto* detalhe = dynamic_cast<TF_Nota_Entrada_Detalhe*>(owner);
  TDataSource* ds = detalhe ? detalhe->DS_Frete_Nota : nullptr;
  DBEdit1 = CampoDB(this, "DBEdit1", this, ds, "CODIGO_FORNECEDOR");
  RotuloDe(this, "lbFornecedor", DBEdit1, "Fornecedor");
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  b_fornecedor = Botao(this, "b_fornecedor", this, "", "Pesquisa Fornecedor");
  b_fornecedor->OnClick = [this](TObject* s) { b_fornecedorClick(s); };
  LigaF3(DBEdit1, b_fornecedor);
  DBText1 = TextoDB(this, "DBText1", this, ds, "RAZAO_SOCIAL");
  DBEdit2 = CampoDB(this, "DBEdit2", this, ds, "NOTA_ENTRADA");
  RotuloDe(this, "lbNota", DBEdit2, "Nota Entrada");
  b_Nota = Botao(this, "b_Nota", this, "", "Pesquisa Nota");
  b_Nota->OnClick = [this](TObject* s) { b_NotaClick(s); };
  LigaF3(DBEdit2, b_Nota);
  FirstTabField = DBEdit1;
}

TF_Nota_Entrada_Frete::~TF_Nota_Entrada_Frete() {
  // The global is cleared just when it points here, so destroying one dialog does not drop the
  // pointer to another.
  if (F_Nota_Entrada_Frete == this) F_Nota_Entrada_Frete = nullptr;
}

void TF_Nota_Entrada_Frete::b_fornecedorClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaFornecedorFrete, 2, "", pgWordSearch, 1, 1);
  if (escolha.IsNull()) return;
  // A browsing dataset refuses field writes; one already inserting or editing keeps its state.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("CODIGO_FORNECEDOR")->SetValue(escolha);
  // Run by hand so the name and the note button follow the new supplier at once, not when the
  // focus leaves the field.
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Frete::DBEdit1Exit(TObject*) {
  TQuery* l = MainTable;
  const Variant razao = BuscaValorCampo("VORTA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR",
                                        l->FieldByName("CODIGO_FORNECEDOR")->Value());
  // While browsing, the stored name stays as read, since writing it would need an edit; the button
  // below is updated either way.
  if (l->State() != dsBrowse) l->FieldByName("RAZAO_SOCIAL")->SetValue(razao);
  b_Nota->SetEnabled(!l->FieldByName("CODIGO_FORNECEDOR")->IsNull());
}

void TF_Nota_Entrada_Frete::b_NotaClick(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  // The number already typed is not passed on, so the search shows the supplier's whole list. Just
  // the number goes into the row: notes of different series can share it, and the key is settled
  // on saving.
  const Variant escolha = F_PesquisaGlobal5->Open(
      kSqlNotasFornecedor, 1, "", pgWordSearch, 1, 2,
      {{"CODIGO_FORNECEDOR", MainTable->FieldByName("CODIGO_FORNECEDOR")->Value()},
       {"CODIGO_EMPRESA", EmpresaDaNota()},
       {"NOTA_ENTRADA", Variant()}});
  if (escolha.IsNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("NOTA_ENTRADA")->SetAsString(escolha.AsString());
}

void TF_Nota_Entrada_Frete::ObtemSequencialNota() {
  TQuery* l = MainTable;
  const std::string texto = Trim(l->FieldByName("NOTA_ENTRADA")->AsString());
  // The -1 stands for text that is no number, so it meets the same refusal as a negative one. A
  // fraction such as 12.5 differs from its floor, 12, and is refused too; zero passes.
  const double numero = TextoParaValor(texto, -1);
  if (texto.empty() || numero < 0 || numero != std::floor(numero))
    Recusa("'" + texto + "' não é um número de nota válido!", mtError, DBEdit2);
  const Variant fornecedor = l->FieldByName("CODIGO_FORNECEDOR")->Value();
  auto notas = AbreQuery(kSqlNotasNumero, {{"NOTA_ENTRADA", Variant(numero)},
                                           {"CODIGO_FORNECEDOR", fornecedor},
                                           {"CODIGO_EMPRESA", EmpresaDaNota()}});
  // A single match is taken without asking. With two, say the same number in series 1 and 2, the
  // clerk picks from the list, whose column 6 is the key.
  if (notas->RecordCount() == 1) {
    l->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(notas->Fields(0)->Value());
  } else if (notas->RecordCount() > 1) {
    Application().MessageBox(
        "Existe  mais de uma Nota de Entrada com o Número " + texto +
            " cadastrada para este Fornecedor\r\nPor favor clique em OK e selecione a Nota desejada",
        "Atenção", MB_ICONWARNING);
    const Variant escolha = F_PesquisaGlobal5->Open(kSqlNotasFornecedor, 6, "", pgWordSearch, 1, 2,
                                                    {{"CODIGO_FORNECEDOR", fornecedor},
                                                     {"CODIGO_EMPRESA", EmpresaDaNota()},
                                                     {"NOTA_ENTRADA", Variant(numero)}});
    if (!escolha.IsNull()) l->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(escolha);
  }
}

void TF_Nota_Entrada_Frete::B_GravaClick(TObject* Sender) {
  ExecutaOnExit();
  // The key has to be in the row before the base method stores it. A browsing row has no changes
  // to resolve and could not take the key.
  if (MainTable->State() != dsBrowse) ObtemSequencialNota();
  TF_DetailGrid2::B_GravaClick(Sender);
}

}  // namespace vorta
