/*
 * Edits one cargo manifest on the query of the list that owns the form and fills it with the notes
 * of a chosen freight document. The number typed there leads LeFrete to the freight row, whose
 * comma-separated note numbers become the restriction of Q_Notas. SB_CarregaClick then saves the
 * manifest, opens that query and inserts the notes still missing, in one transaction. The items
 * have a query of their own keyed by the manifest's id, so ReabreItens has to run after they
 * change.
 */
#include "invoicing/U_ManifestoCargaDetalhe.h"

#include <cmath>

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "invoicing/U_ManifestoCarga.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_ManifestoCargaDetalhe* F_ManifestoCargaDetalhe = nullptr;

namespace {

// VALOR_NOTA takes a copy of the note's total at loading time, and the grid shows that copy, not
// the note's current total.
const char* const kInsereItemCargaDetalhe = R"sql(
 insert into VORTA_PEC.ITEM_MANIFESTO_CARGA
 (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, ID_MANIFESTO_CARGA)
 values
 (:ID_ITEM_MANIFESTO_CARGA, :SEQUENCIAL_NOTA_SAIDA, :VALOR_NOTA, :ID_MANIFESTO_CARGA)
)sql";

// The outer joins keep an item in the grid even when its note or client row is missing; number and
// client are then blank, and Oracle sorts those rows last.
const char* const kManifestoCargaItem = R"sql(
SELECT I.ID_ITEM_MANIFESTO_CARGA, I.SEQUENCIAL_NOTA_SAIDA, I.VALOR_NOTA,
       I.ID_MANIFESTO_CARGA, NS.NOTA_SAIDA, C.RAZAO_SOCIAL
  FROM VORTA_PEC.ITEM_MANIFESTO_CARGA I, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C
 WHERE NS.SEQUENCIAL_NOTA_SAIDA (+) = I.SEQUENCIAL_NOTA_SAIDA
   AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND I.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA
 ORDER BY NS.NOTA_SAIDA
)sql";

// The OLD_ parameter carries the key the row had when it was read.
const char* const kExcluiItemCargaDetalhe = R"sql(
DELETE FROM VORTA_PEC.ITEM_MANIFESTO_CARGA
 WHERE ID_ITEM_MANIFESTO_CARGA = :OLD_ID_ITEM_MANIFESTO_CARGA
)sql";

// The very first manifest is number 1.
const char* const kProximoNumeroCargaDetalhe = R"sql(
SELECT NVL(MAX(NUMERO_MANIFESTO), 0) + 1 NUMERO_MANIFESTO FROM VORTA_PEC.MANIFESTO_CARGA
)sql";

// A note already on the manifest is not loaded again.
const char* const kNotaNoManifesto = R"sql(
SELECT 1 FROM VORTA_PEC.ITEM_MANIFESTO_CARGA
 WHERE ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA
   AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

// QUEMPAGA 0 reads 'Pago'; any other value, null included, reads 'A Pagar'.
const char* const kPesquisaFrete = R"sql(
SELECT F.ID_FRETE_CTRC "Chave", F.NUMERO_CTRC "Número",
       F.DATA_EMISSAO "Data Emissão", R.NOME "Remetente", D.NOME "Destinatário",
       F.PESO_FRETE "Peso Frete", F.VALOR_TOTAL "Valor Total",
       DECODE(F.QUEMPAGA, 0, 'Pago', 'A Pagar') "Situção"
  FROM VORTA_PEC.FRETE_CTRC F, VORTA_VEN.ENTIDADE R, VORTA_VEN.ENTIDADE D
 WHERE R.ID_ENTIDADE (+) = F.ID_ENTIDADE_REMETENTE
   AND D.ID_ENTIDADE (+) = F.ID_ENTIDADE_DESTINATARIO
 ORDER BY F.DATA_EMISSAO DESC, F.NUMERO_CTRC DESC
)sql";

// A null number matches no row, because a comparison with null is not true in SQL; LeFrete relies
// on this for an empty field.
const char* const kFrete = R"sql(
SELECT ID_FRETE_CTRC, NOTAS_MANIFESTO FROM VORTA_PEC.FRETE_CTRC
 WHERE NUMERO_CTRC = :NUMERO_CTRC
)sql";

// The freight's notes: LeFrete adds the restriction on their numbers.
const char* const kNotas = R"sql(
SELECT C.RAZAO_SOCIAL CLIENTE, NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.VALOR_TOTAL
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
)sql";

}  // namespace

TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Manifesto Carga Detalhe";
  Width = 640;
  Height = 420;
  // The cast gives null when the owner is not the manifest list; the fields are then bound without
  // a data source.
  lista_ = dynamic_cast<TF_ManifestoCarga*>(owner);
  TDataSource* ds = lista_ ? lista_->DS_ManifestoCarga : nullptr;

  auto edit = [this, ds](const char* name, const char* campo) {
    auto* e = make<TDBEdit>(this, name, this);
    e->bind(ds, campo);
    return e;
  };
  DBEdit_Numero = edit("DBEdit_Numero", "NUMERO_MANIFESTO");
  DBEdit_Data = edit("DBEdit_Data", "DATA_EMISSAO");
  DBMemo_Observacao = make<TDBMemo>(this, "DBMemo_Observacao", this);
  DBMemo_Observacao->bind(ds, "OBSERVACAO");
  // Raises a to z only: an accented letter such as "ç" is outside the range and stays as typed.
  DBMemo_Observacao->OnKeyPress = [](TObject*, TChar& key) {
    if (key >= u'a' && key <= u'z') key = static_cast<TChar>(key - u'a' + u'A');
  };
  DBEdit_Frete = edit("DBEdit_Frete", "NUMERO_CTRC");
  DBEdit_Frete->OnExit = [this](TObject* s) { DBEdit_FreteExit(s); };
  DBEdit_Frete->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) {
      key = 0;
      SB_Frete->Click();
    }
  };
  SB_Frete = make<TSpeedButton>(this, "SB_Frete", this);
  SB_Frete->OnClick = [this](TObject* s) { SB_FreteClick(s); };
  SB_Carrega = make<TSpeedButton>(this, "SB_Carrega", this);
  SB_Carrega->OnClick = [this](TObject* s) { SB_CarregaClick(s); };
  RotulaCampos(this, {{DBEdit_Numero, "Número Manifesto"},
                      {DBEdit_Data, "Data Emissão"},
                      {DBMemo_Observacao, "Observação"},
                      {DBEdit_Frete, "Frete CTRC"}});
  DaDicas({{SB_Frete, "Pesquisa Frete CTRC (F3)"}, {SB_Carrega, "Carrega Notas do Frete (F8)"}});

  Q_ManifestoCargaItem = QueryDaTela(this, "Q_ManifestoCargaItem", kManifestoCargaItem);
  // Only a deletion statement is given: items enter through the direct insert in SB_CarregaClick
  // and are not edited, hence the read-only grid.
  upd_ManifestoCargaItem = AtualizacaoDaQuery(this, "upd_ManifestoCargaItem", Q_ManifestoCargaItem,
                                              {.DeleteSQL = kExcluiItemCargaDetalhe});
  DS_ManifestoCargaItem = FonteDe(this, "DS_ManifestoCargaItem", Q_ManifestoCargaItem);
  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_ManifestoCargaItem);
  cxGrid1DBTableView1->OptionsData.Editing = false;
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  for (const auto& [campo, titulo] :
       std::initializer_list<std::pair<const char*, const char*>>{{"NOTA_SAIDA", "Nota Fiscal"},
                                                                  {"VALOR_NOTA", "Valor Total"},
                                                                  {"RAZAO_SOCIAL", "Cliente"}}) {
    auto* coluna = cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + campo);
    coluna->DataBinding.FieldName = campo;
    coluna->Caption = titulo;
  }
  B_ExcluiItem = make<TSpeedButton>(this, "B_ExcluiItem", this);
  B_ExcluiItem->Caption = "&Exclui";
  B_ExcluiItem->Hint = "Exclui Registro";
  B_ExcluiItem->OnClick = [this](TObject* s) { B_ExcluiItemClick(s); };

  // Created without a statement; LeFrete must set the text and the parameters before it can be
  // opened.
  Q_Notas = QueryDaTela(this, "Q_Notas");
  FirstTabField = DBEdit_Numero;
}

TF_ManifestoCargaDetalhe::~TF_ManifestoCargaDetalhe() {
  if (F_ManifestoCargaDetalhe == this) F_ManifestoCargaDetalhe = nullptr;
}

// A new manifest gets the highest number plus one, so 41 in the table proposes 42. An empty issue
// date becomes today: the floor cuts the time of day, 45000.73 becoming 45000.
void TF_ManifestoCargaDetalhe::FormShow(TObject* Sender) {
  FirstTabField = DBEdit_Numero;
  TF_DetailGrid2::FormShow(Sender);
  if (MainTable->State() == dsInsert) {
    auto proximo = AbreQuery(kProximoNumeroCargaDetalhe);
    MainTable->FieldByName("NUMERO_MANIFESTO")
        ->SetValue(proximo->FieldByName("NUMERO_MANIFESTO")->Value());
  }
  ReabreItens();
  if (MainTable->FieldByName("DATA_EMISSAO")->IsNull())
    MainTable->FieldByName("DATA_EMISSAO")->SetAsDateTime(TDateTime(std::floor(Now().Value)));
}

// The base sees the key first, so F8 loads the notes only when the base has left Key unchanged.
void TF_ManifestoCargaDetalhe::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_DetailGrid2::FormKeyDown(Sender, Key, Shift);
  if (Key == VK_F8) {
    Key = 0;
    SB_CarregaClick(this);
  }
}

void TF_ManifestoCargaDetalhe::ReabreItens() {
  Q_ManifestoCargaItem->Close();
  Q_ManifestoCargaItem->ParamByName("ID_MANIFESTO_CARGA")
      .SetValue(MainTable->FieldByName("ID_MANIFESTO_CARGA")->Value());
  Q_ManifestoCargaItem->Open();
}

// A cancelled search returns null and leaves the field alone. The number goes in without decimals
// or separators, in a form LeFrete can convert back; the freight itself is read later, on leaving
// the field or on loading.
void TF_ManifestoCargaDetalhe::SB_FreteClick(TObject*) {
  const Variant numero = PesquisaGlobal2(kPesquisaFrete, 2, pgWordSearch, 2, 3);
  if (numero.IsNull()) return;
  DBEdit_Frete->SetText(FormatFloat("0", numero.AsFloat()));
}

// Runs on leaving the field and again on loading, since F8 pressed inside the field loads without
// an exit event. An unknown number empties `notas` and stores 0 as the freight's id.
void TF_ManifestoCargaDetalhe::LeFrete() {
  const std::string numero = Trim(DBEdit_Frete->Text());
  auto frete = AbreQuery(
      kFrete, {{"NUMERO_CTRC", numero.empty() ? Variant() : Variant(StrToFloat(numero))}});
  notas = frete->IsEmpty() ? std::string() : frete->FieldByName("NOTAS_MANIFESTO")->AsString();
  // A field can be assigned only while the record is being edited or inserted.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("ID_FRETE_CTRC")
      ->SetAsFloat(frete->IsEmpty() ? 0 : frete->FieldByName("ID_FRETE_CTRC")->AsFloat());

  // Each number of the list is bound as a value; the restriction is rebuilt
  // from the base statement every time.
  std::vector<std::string> nomes;
  std::vector<double> valores;
  size_t inicio = 0;
  // Running up to and including the size lets the part after the last comma be handled too. "101,
  // 205,,309" gives 101, 205 and 309 with the names :NOTA1 to :NOTA3; blank parts are skipped, and
  // a part that is not a number raises.
  while (inicio <= notas.size()) {
    size_t fim = notas.find(',', inicio);
    if (fim == std::string::npos) fim = notas.size();
    const std::string item = Trim(notas.substr(inicio, fim - inicio));
    if (!item.empty()) {
      valores.push_back(StrToFloat(item));
      nomes.push_back(":NOTA" + std::to_string(valores.size()));
    }
    inicio = fim + 1;
  }
  Q_Notas->Close();
  std::string sql = kNotas;
  if (nomes.empty()) {
    // An empty IN list is invalid SQL, so a document without notes gets a condition that is false
    // for all rows.
    sql += "   AND 1 = 0\n";
  } else {
    sql += "   AND NS.NOTA_SAIDA IN (";
    for (size_t i = 0; i < nomes.size(); ++i) sql += (i ? ", " : "") + nomes[i];
    sql += ")\n";
  }
  Q_Notas->SQL.SetText(sql);
  // The names are kept with their colon for the statement; substr(1) drops it for the parameter
  // lookup.
  for (size_t i = 0; i < valores.size(); ++i)
    Q_Notas->ParamByName(nomes[i].substr(1)).SetAsFloat(valores[i]);
}

void TF_ManifestoCargaDetalhe::DBEdit_FreteExit(TObject*) { LeFrete(); }

// The manifest is saved before its items are inserted, then put back into edit because LeFrete
// writes the freight's id into it. With no notes listed the method ends before Q_Notas is opened.
void TF_ManifestoCargaDetalhe::SB_CarregaClick(TObject*) {
  Grava();
  MainTable->Edit();
  LeFrete();
  if (notas.empty()) {
    MessageDlg("Nenhuma Nota Fiscal Encontrada para o Frete Informado!", mtInformation, {mbOK});
    return;
  }
  Q_Notas->Open();
  // Only a manifest still in situation "G" receives notes; for the others the items are just read
  // again.
  if (MainTable->FieldByName("SITUACAO")->AsString() == "G") {
    const Variant manifesto = MainTable->FieldByName("ID_MANIFESTO_CARGA")->Value();
    // The document's notes join the manifest together: a failure halfway
    // leaves none of them, and loading again takes them all.
    NaTransacao(*MainTable->Database(), [&] {
      for (Q_Notas->First(); !Q_Notas->Eof(); Q_Notas->Next()) {
        const Variant nota = Q_Notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
        // Loading twice adds nothing twice: with 101 already on the manifest and a document
        // listing 101 and 205, only 205 is inserted.
        if (!AbreQuery(kNotaNoManifesto,
                       {{"ID_MANIFESTO_CARGA", manifesto}, {"SEQUENCIAL_NOTA_SAIDA", nota}})
                 ->IsEmpty())
          continue;
        auto insere = NovaQuery(kInsereItemCargaDetalhe);
        insere->ParamByName("ID_ITEM_MANIFESTO_CARGA")
            .SetAsFloat(ProximoSequencial("VORTA_PEC.SQ_ITEM_MANIFESTO_CARGA"));
        insere->ParamByName("SEQUENCIAL_NOTA_SAIDA")
            .SetValue(Q_Notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
        insere->ParamByName("VALOR_NOTA").SetValue(Q_Notas->FieldByName("VALOR_TOTAL")->Value());
        insere->ParamByName("ID_MANIFESTO_CARGA")
            .SetValue(MainTable->FieldByName("ID_MANIFESTO_CARGA")->Value());
        insere->ExecSQL();
      }
    });
  }
  ReabreItens();
}

void TF_ManifestoCargaDetalhe::B_ExcluiItemClick(TObject*) {
  if (Q_ManifestoCargaItem->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  // The base's deletion works on MainTable; the manifest stays the record
  // this form saves.
  TQuery* manifesto = MainTable;
  try {
    ExcluiTransacao(Q_ManifestoCargaItem);
  } catch (...) {
    // Without this, a failed deletion could leave the form's fields working on the items query
    // instead of the manifest.
    MainTable = manifesto;
    throw;
  }
  MainTable = manifesto;
  ReabreItens();
}

}  // namespace vorta
