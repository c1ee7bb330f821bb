// What the item is on the earlier item form: the material (typed, searched
// or named by the supplier's own code) and what its registration brings into
// the item, the warehouse that receives it, whether it is a direct
// application spread over cost objects instead of stocked, and the storage-
// remittance note it returns from. A note that stands on an occurrence
// bulletin keeps the bulletin's quantities and values.
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/RegrasMaterialItemEntrada.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

using tributos_item::DefineSeExiste;
using tributos_item::EmEdicao;
using tributos_item::Habilita;
using tributos_item::Numero;

// Only whether a row comes back matters, so the query selects a constant and DBEdit1Exit tests it
// with IsEmpty.
constexpr const char* kSqlMaterialCadastrado = R"sql(
SELECT 1 FROM VORTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :P_CODIGO_MATERIAL
)sql";

constexpr const char* kSqlSituacaoMaterial = R"sql(
 SELECT SITUACAO FROM VORTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

// The note's occurrence bulletins, returns of whole orders left out: the
// bulletins whose products a note returns.
constexpr const char* kSqlBoletinsNota = R"sql(
SELECT /*PRG #1757*/ COUNT(*) BOLETINS
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND B.ID_BOLETIM_OCORRENCIA_DEV > 0
   AND NVL(B.OPERACAO, ' ') <> 'R'
)sql";

// A missing dataset, a missing field and a blank value all come back as an empty string, so
// callers cannot tell them apart. Trimming lets a padded value such as "S " match the one-letter
// comparisons below.
std::string Texto(TDataSet* ds, const char* campo) {
  TField* f = ds ? ds->FindField(campo) : nullptr;
  return f ? Trim(f->AsString()) : std::string();
}

// A control of the tax pages by its name, when the form carries it.
TControl* Controle(TComponent* form, const char* nome) {
  // The cast gives null both when no component has that name and when the component found is not a
  // control, so callers need a single null test.
  return dynamic_cast<TControl*>(form->FindComponent(nome));
}

}  // namespace

// Wires the events of the material, warehouse, direct application and remittance controls. The
// search buttons' handlers call the matching exit handlers themselves, so typing a code and
// picking one from a search go through the same steps.
void TF_Nota_Entrada_Detalhe_Item::ConstroiMaterial() {
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  b_fornecedor->OnClick = [this](TObject* s) { b_fornecedorClick(s); };
  LigaF3(DBEdit1, b_fornecedor);
  Edit1->ReadOnly = false;
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  b_almoxarifado->OnClick = [this](TObject* s) { b_almoxarifadoClick(s); };
  LigaF3(DBEdit11, b_almoxarifado);
  cbAplicacaoDireta->OnClick = [this](TObject* s) { cbAplicacaoDiretaClick(s); };
  btnNotaRemessa = Botao(this, "btnNotaRemessa", pnlNotaSaida, "", "Pesquisa Nota Remessa");
  btnNotaRemessa->OnClick = [this](TObject* s) { btnNotaRemessaClick(s); };
  edtNotaRemessa->OnExit = [this](TObject* s) { edtNotaRemessaExit(s); };
  // F3 always reaches the button, whose handler asks whether it is enabled.
  edtNotaRemessa->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == 114) {
      Key = 0;
      btnNotaRemessa->Click();
    }
  };
  // Entering the quantity or the values of a note that stands on a bulletin
  // warns before the clerk types what the bulletin decides.
  for (TDBEdit* e : {DBEdit13, DBEdit3, DBEdit14}) {
    // The handler already on the control is copied before being replaced and runs after the
    // bulletin check. Without the copy, whatever was attached to OnEnter earlier would be lost.
    TNotifyEvent antes = e->OnEnter;
    e->OnEnter = [this, antes](TObject* s) {
      verificaBoletimNotaEntrada();
      if (antes) antes(s);
    };
  }
}

void TF_Nota_Entrada_Detalhe_Item::AbreMaterial() {
  TQuery* item = MainTable;
  const bool novo = item->State() == dsInsert;
  if (!EmEdicao(item)) cbAplicacaoDireta->SetEnabled(true);
  // When the flag is not 0, the button keeps whatever state it already had; otherwise the
  // warehouse search is offered only while the item is being inserted.
  if (detalhe_->solicita_boletim_ocorrencia == 0) b_almoxarifado->SetEnabled(novo);
  // With compra_grade at 1 the material can be searched only for a new item. With other values the
  // button follows the field, so a read-only CODIGO_MATERIAL disables it in an insert too.
  const bool grade = ValorOuZero(ValorConfiguracao("compra_grade")) == 1;
  b_fornecedor->SetEnabled(grade ? novo : !item->FieldByName("CODIGO_MATERIAL")->ReadOnly);
  PosicionaPainelNotaRemessa();
  VerificaAplicacaoDireta();
}

// An unknown material and a blank status both give an empty string, so a comparison with "B" is
// false for either.
std::string TF_Nota_Entrada_Detalhe_Item::SituacaoMaterial(const std::string& material) {
  auto q = AbreQuery(kSqlSituacaoMaterial, {{"CODIGO_MATERIAL", Variant(material)}});
  return q->IsEmpty() ? std::string() : Texto(q.get(), "SITUACAO");
}

bool TF_Nota_Entrada_Detalhe_Item::BoletinsNaNota() {
  // COUNT returns a row even when nothing matches, so the number is tested rather than IsEmpty.
  // The NVL in the query keeps bulletins with a null OPERACAO: compared directly with 'R', null
  // would be neither equal nor different and the row would drop out. The result is not cached;
  // each call queries again.
  auto q = AbreQuery(kSqlBoletinsNota, {{"SEQUENCIAL_NOTA_ENTRADA",
                                         Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  return Numero(q.get(), "BOLETINS") > 0;
}

void TF_Nota_Entrada_Detalhe_Item::AplicaParametrosIva(const std::string& material) {
  // When no parameters are applied, the method leaves at once and the tax controls keep their
  // present state.
  if (!AplicaParametrosIvaItem(MainTable, material, DBEdit1)) return;
  // The CFOP and the rubro then take their descriptions and rates as if the
  // clerk had typed them; the material's parameters are not to be changed.
  DBEdit18Exit(DBEdit18);
  // The rubro field is reached by name, so its exit handler is run through the event. A form
  // without the control, or a control without a handler, skips the step.
  if (auto* rubro = dynamic_cast<TWinControl*>(Controle(this, "DBEditRubro"));
      rubro && rubro->OnExit)
    rubro->OnExit(rubro);
  DBEdit18->SetEnabled(false);
  b_cfop->SetEnabled(false);
  for (const char* nome : {"DBEditRubro", "B_Rubro", "DBEditInciso", "DBEditCasilla",
                           "DBEditBaseIVA", "DBEditAliquotaIVA", "DBEditImpostoIVA"})
    if (TControl* c = Controle(this, nome)) c->SetEnabled(false);
}

// Settles everything that depends on the material code. The registration block runs only for a
// filled code on an altered record, while the steps after it run on every exit. The order inside
// counts: the code is checked first, then the item's fields are filled, and the later steps read
// those fields back.
void TF_Nota_Entrada_Detalhe_Item::DBEdit1Exit(TObject*) {
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  const std::string codigo = Texto(item, "CODIGO_MATERIAL");
  if (!codigo.empty() && RegistroAlterado(item)) {
    if (AbreQuery(kSqlMaterialCadastrado, {{"P_CODIGO_MATERIAL", Variant(codigo)}})->IsEmpty())
      Recusa("Código Informado não é um material cadastrado!", mtError, DBEdit1);
    // A blocked material only brings a message; the item is still filled from its registration.
    if (SituacaoMaterial(codigo) == "B")
      MessageDlg("Código informado pertence a um material Bloqueado, verifique!", mtInformation,
                 {mbOK});

    const Variant sequencialNota = nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    auto material = MaterialItemEntrada(Variant(codigo), sequencialNota);
    if (!material->IsEmpty()) {
      // The name written depends on whether the note has bulletins, which is why they are counted
      // here.
      DefineSeExiste(item, "NOME_MATERIAL",
                     Variant(NomeMaterialItemEntrada(material.get(), BoletinsNaNota())));
      DefineSeExiste(item, "UNIDADE_ENTRADA",
                     material->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
      DefineSeExiste(item, "DESC_UNIDADE_ENTRADA",
                     material->FieldByName("DESC_UNIDADE_ENTRADA")->Value());
      for (const char* campo : {"DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM",
                                "POSSUI_COMPOSICAO", "ID_CLASSIFICACAO_FISCAL"})
        DefineSeExiste(item, campo, material->FieldByName(campo)->Value());
      // A material made of others comes in fractions of a box.
      if (TField* caixas = item->FindField("QUANTIDADE_CAIXA"))
        caixas->DisplayFormat = Numero(material.get(), "POSSUI_COMPOSICAO") != 0 ? ",0.00" : ",0";
    }

    if (Numero(F_Nota_Entrada ? F_Nota_Entrada->Q_ConfigVorta : nullptr, "CODIGO_PAIS_EMPRESA") ==
        5860)
      AplicaParametrosIva(codigo);

    const Variant unidade = UnidadeCompraItemEntrada(sequencialNota, Variant(codigo));
    // The purchase unit only fills a gap. If the item already has a unit, it stays, even when the
    // material has just been exchanged for another.
    if (Texto(item, "CODIGO_UNIDADE_MEDIDA").empty() && !unidade.IsNull())
      DefineSeExiste(item, "CODIGO_UNIDADE_MEDIDA", unidade);
    // The query is closed before its parameter changes and opened again, so that the units it
    // holds belong to the material just entered.
    Q_Unidade->Close();
    Q_Unidade->ParamByName("material").SetValue(Variant(codigo));
    Q_Unidade->Open();

    const bool novo = item->State() == dsInsert;
    const Variant empresa = nota->FieldByName("CODIGO_EMPRESA")->Value();
    // The default warehouse is proposed for new items only, and only when the code has a numeric
    // value other than zero: "1234" enters the block, "0" skips it.
    if (novo && TextoParaValor(codigo, 0) != 0) {
      const Variant almoxarifado = AlmoxarifadoPadraoItemEntrada(empresa, Variant(codigo));
      if (Trim(almoxarifado.AsString()).empty())
        Recusa("Este material não possui almoxarifado !", mtError, DBEdit1);
      DefineSeExiste(item, "CODIGO_ALMOXARIFADO", almoxarifado);
      // Setting the field from code does not leave the control, so its exit handler is called to
      // validate the proposed warehouse and fetch its name. That handler does nothing while
      // DBEdit11 is disabled or read-only.
      DBEdit11Exit(DBEdit11);
    }
    // The condition tests whether a discount exists, not its size: a discount of 0 is written to
    // the item, while the absence of one leaves the field as it is.
    if (novo)
      if (const auto desconto = DescontoCustoItemEntrada(empresa, Variant(codigo)))
        DefineSeExiste(item, "PERCENTUAL_DESCONTO", Variant(*desconto));

    if (EmEdicao(item) && Numero(nota, "TRANSFERENCIA") == 0 && !material->IsEmpty()) {
      const std::string lotes = Texto(material.get(), "UTILIZA_LOTE_VALIDADE");
      TabLoteValidade->TabVisible = lotes == "S";
      DefineSeExiste(item, "UTILIZA_LOTE_VALIDADE", Variant(lotes));
      // Type "S" turns the item into a direct application. The checkbox line below reads the field
      // back, so it must come after this one: once the field holds 1, the clerk can no longer
      // change the box.
      if (Texto(material.get(), "TIPO_MATERIAL") == "S")
        DefineSeExiste(item, "APLICACAO_DIRETA", Variant(1));
      cbAplicacaoDireta->SetEnabled(Numero(item, "APLICACAO_DIRETA") != 1);
    }
  }

  VerificaAplicacaoDireta();
  AjustaForm();
  // A new item whose distribution page is showing goes straight to that page.
  if (item->State() == dsInsert && TabSheet2->TabVisible) {
    PageControl1->SetActivePage(TabSheet2);
    Q_SeriePlaca->Close();
  }
  // Taken last, and on every exit, so it holds the unit value as the steps above left it.
  ValorUnitarioAntigo = Numero(item, "VALOR_UNITARIO");
}

void TF_Nota_Entrada_Detalhe_Item::b_fornecedorClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const Variant codigo =
      PesquisaMaterialItemEntrada(Numero(Nota(), "CODIGO_FORNECEDOR"),
                                  Numero(Q_Categoria, "SOLICITAR_BOLETIM_OCORRENCIA") == 1);
  // Cancelling the search returns null and changes nothing. A read-only code also discards the
  // choice, since the search itself is not held back by it.
  if (codigo.IsNull() || MainTable->FieldByName("CODIGO_MATERIAL")->ReadOnly) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_MATERIAL")->SetValue(codigo);
  DBEdit1Exit(DBEdit1);
}

// Finds the material by the supplier's code and then fills units and warehouse itself, without
// going through DBEdit1Exit. The status check, tax parameters, discount and lot settings of that
// method are therefore not run from here.
void TF_Nota_Entrada_Detalhe_Item::Edit1Exit(TObject*) {
  const std::string codigoFornecedor = Trim(Edit1->Text());
  if (codigoFornecedor.empty()) return;
  TQuery* item = MainTable;
  if (MaterialDoFornecedorNoItem(item, Nota(), codigoFornecedor)) {
    TWinControl* proximo = DBEdit19->Visible() ? static_cast<TWinControl*>(DBEdit19) : DBEdit13;
    // Focus on DBEdit13 fires the OnEnter set in ConstroiMaterial, so the bulletin warning can
    // appear before the units below are filled.
    if (proximo->CanFocus()) proximo->SetFocus();
  } else {
    MessageDlg("Código Material Fornecedor não Cadastrado !", mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  }
  // Reached after a failed search as well. If the item already had a material, its units are
  // refreshed from that code; with no code there is nothing to look up.
  const std::string codigo = Texto(item, "CODIGO_MATERIAL");
  if (codigo.empty()) return;
  // An empty Variant stands in for the note here, whereas DBEdit1Exit passes the note's number.
  auto material = MaterialItemEntrada(Variant(codigo), Variant());
  if (!material->IsEmpty()) {
    DefineSeExiste(item, "UNIDADE_ENTRADA",
                   material->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    DefineSeExiste(item, "DESC_UNIDADE_ENTRADA",
                   material->FieldByName("DESC_UNIDADE_ENTRADA")->Value());
  }
  const Variant unidade =
      UnidadeCompraItemEntrada(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), codigo);
  if (Texto(item, "CODIGO_UNIDADE_MEDIDA").empty() && !unidade.IsNull())
    DefineSeExiste(item, "CODIGO_UNIDADE_MEDIDA", unidade);
  Q_Unidade->Close();
  Q_Unidade->ParamByName("material").SetValue(Variant(codigo));
  Q_Unidade->Open();
  // The supplier's code names the material, not where it goes: the
  // material's own warehouse is proposed without asking the warehouse rules.
  if (item->State() == dsInsert && TextoParaValor(codigo, 0) != 0) {
    if (material->IsEmpty()) Recusa("Este material não possui almoxarifado !", mtError);
    DefineSeExiste(item, "CODIGO_ALMOXARIFADO",
                   Variant(Numero(material.get(), "CODIGO_ALMOXARIFADO")));
  }
}

// ---- warehouse ----

void TF_Nota_Entrada_Detalhe_Item::b_almoxarifadoClick(TObject*) {
  if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
  const Variant codigo =
      PesquisaAlmoxarifadoItemEntrada(MainTable->FieldByName("CODIGO_MATERIAL")->Value(),
                                      Nota()->FieldByName("CODIGO_EMPRESA")->Value());
  if (codigo.IsNull() || MainTable->FieldByName("CODIGO_ALMOXARIFADO")->ReadOnly) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_ALMOXARIFADO")->SetValue(codigo);
  DBEdit11Exit(DBEdit11);
}

// Validates the warehouse and writes its name. Besides the control's own exit, it is called after
// a search and after DBEdit1Exit proposes a default.
void TF_Nota_Entrada_Detalhe_Item::DBEdit11Exit(TObject*) {
  if (!DBEdit11->Enabled() || DBEdit11->ReadOnly) return;
  TQuery* item = MainTable;
  // An item being inserted takes the company from the note; an existing one uses the company in
  // its own record.
  const double empresa =
      item->State() == dsInsert ? Numero(Nota(), "CODIGO_EMPRESA") : Numero(item, "CODIGO_EMPRESA");
  const double almoxarifado = Numero(item, "CODIGO_ALMOXARIFADO");
  std::string nome;
  // Zero or a negative code is not validated: the name stays empty and is cleared on the item
  // below. A positive code must bring back a name, and an empty one counts as a refusal.
  if (almoxarifado > 0) {
    nome = detalhe_->ValidaAlmoxarifado(item->FieldByName("CODIGO_MATERIAL")->Value(),
                                        Variant(empresa), Variant(almoxarifado));
    if (nome.empty()) {
      if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
      // Abort raises a silent exception, so the refusal also ends the caller. When DBEdit1Exit
      // made the call, its discount, lot and direct application steps do not run.
      Abort();
    }
  }
  if (!EmEdicao(item)) item->Edit();
  DefineSeExiste(item, "NOME_ALMOXARIFADO", nome.empty() ? Variant() : Variant(nome));
}

bool TF_Nota_Entrada_Detalhe_Item::ValidaNotaAlmoxarifado() {
  // An empty text means the warehouses agree. The warehouse is passed as the text in the control,
  // alongside the item's record.
  const std::string divergencia =
      DivergenciaAlmoxarifadoRecepcao(Nota(), MainTable, DBEdit11->Text());
  if (!divergencia.empty()) Recusa(divergencia, mtError);
  return true;
}

// ---- direct application ----

bool TF_Nota_Entrada_Detalhe_Item::ExisteOrdemCompraAprovada(const std::string& material,
                                                             double nota) {
  return ExisteOrdemCompraAprovadaItemEntrada(Variant(material), Variant(nota));
}

void TF_Nota_Entrada_Detalhe_Item::VerificaAplicacaoDireta() {
  VerificaAplicacaoDiretaItem(MainTable, Nota(), cbAplicacaoDireta);
}

void TF_Nota_Entrada_Detalhe_Item::cbAplicacaoDiretaClick(TObject*) {
  TQuery* item = MainTable;
  // An existing item with distribution lines cannot stop being a direct application: the field is
  // put back to 1 before the refusal. While the form is not visible, neither this test nor the
  // page handling runs, only AjustaForm.
  if (Q_Objeto_Custo_Empenho->Active() && !Q_Objeto_Custo_Empenho->IsEmpty() && Visible() &&
      !Novo) {
    if (!EmEdicao(item)) item->Edit();
    DefineSeExiste(item, "APLICACAO_DIRETA", Variant(1));
    Recusa(
        "Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !",
        mtError);
  }
  if (Visible()) {
    // This call receives the checkbox, so its state is read only afterwards.
    VerificaAplicacaoDireta();
    const bool marcada = cbAplicacaoDireta->Checked();
    // A category that asks for cost objects on the item keeps the page open whatever the checkbox
    // says, and unticking the box then deletes no lines.
    if (Numero(Q_Categoria, "OBJETO_CUSTO_ITEM_NOTA_ENTRADA") != 0) {
      TabSheet2->TabVisible = true;
      TabSheet2Show(TabSheet2);
    } else if (marcada) {
      // The page's fuel and service-order columns follow the item it now
      // distributes.
      TabSheet2->TabVisible = true;
      TabSheet2Show(TabSheet2);
      Habilita(DBMemo1, true);
    } else {
      TabSheet2->TabVisible = false;
      Habilita(DBMemo1, false);
      // The lines go at once: a direct application undone leaves nothing
      // to spread.
      ExcluiDistribuicaoItemEntrada(item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                                    item->FieldByName("CODIGO_MATERIAL")->Value(),
                                    item->FieldByName("CODIGO_ALMOXARIFADO")->Value());
      // Reopening makes the query see the deletion. The refusal at the top of this method looks at
      // its rows, so leftover ones could block a later click.
      Q_Objeto_Custo_Empenho->Close();
      Q_Objeto_Custo_Empenho->Open();
    }
  }
  AjustaForm();
}

// ---- remittance note ----

void TF_Nota_Entrada_Detalhe_Item::PosicionaPainelNotaRemessa() {
  PosicionaPaineisCodigoItem(pnlCodigoProduto, pnlNotaSaida, pnlFabricante, pnlAplicacaoDireta,
                             detalhe_->vRealizaApontamentoRetornoNotaRemessa == 1);
}

void TF_Nota_Entrada_Detalhe_Item::btnNotaRemessaClick(TObject*) {
  if (!btnNotaRemessa->Enabled()) return;
  if (edtNotaRemessa->CanFocus()) edtNotaRemessa->SetFocus();
  const Variant nota =
      PesquisaNotaRemessaItemEntrada(Nota()->FieldByName("CODIGO_FORNECEDOR")->Value(),
                                     MainTable->FieldByName("CODIGO_MATERIAL")->Value());
  if (nota.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("NOTA_REMESSA")->SetValue(nota);
  // The handler reads the text of the edit rather than the field, so the field has to be set
  // first.
  edtNotaRemessaExit(edtNotaRemessa);
}

void TF_Nota_Entrada_Detalhe_Item::edtNotaRemessaExit(TObject*) {
  NotaRemessaDoItem(MainTable, Nota(), edtNotaRemessa, edtNotaRemessa->Text());
}

// ---- bulletin lock ----

void TF_Nota_Entrada_Detalhe_Item::verificaBoletimNotaEntrada() {
  // For other values of the flag the three fields keep their state and no query is made.
  if (detalhe_->FsolicitarBoletimOcorrencia != 1) return;
  const bool comBoletim = BoletinsNaNota();
  if (comBoletim)
    MessageDlg(
        "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia "
        "vinculado na Nota de Entrada ",
        mtWarning, {mbOK});
  // Enabled is written both ways: with two bulletins the three fields are locked, with none they
  // are opened again, whatever state other code had given them.
  for (TDBEdit* e : {DBEdit13, DBEdit3, DBEdit14}) e->SetEnabled(!comBoletim);
}

}  // namespace vorta
