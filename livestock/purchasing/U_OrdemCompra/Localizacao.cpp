// Showing the order list, its filters and the planner: the chosen production
// line's orders of every situation whose slaughter day lies in the 29 days
// around the base date, each on its day at its position.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraPesquisa.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The base date's month and year, read from the database as the planner's
// header shows them (the weekday of the month's first day, its last day and
// the day come along; the planner does not use them).
const char* const kSqlMesAno = R"sql(
SELECT /*PRG# 7173*/ TO_CHAR(:DATA, 'MM') MES_INICIAL, TO_CHAR(:DATA, 'YYYY') ANO_INICIAL,
       TO_CHAR(TRUNC(:DATA, 'MM'), 'D') DIA_SEMANA,
       LAST_DAY(:DATA) ULTIMO_DIA, TO_CHAR(:DATA, 'DD') DIA
  FROM DUAL
)sql";

// Days of the planner's window on either side of the base date.
constexpr int kMeiaJanela = 14;

}  // namespace

Variant TF_OrdemCompra::EmpresaSelecionada() const {
  if (!Q_Empresa->Active() || Q_Empresa->IsEmpty()) return Variant();
  return Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant();
}

Variant TF_OrdemCompra::LinhaSelecionada() const {
  if (!Q_Empresa->Active() || Q_Empresa->IsEmpty()) return Variant();
  return Q_Empresa->FieldByName("ID_LINHA_PRODUCAO")->AsVariant();
}

void TF_OrdemCompra::AbreParametros() {
  for (TQuery* q : {Q_Parametros, Q_Parametro_Compra}) {
    q->Close();
    q->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
    q->Open();
  }
}

void TF_OrdemCompra::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  F_OrdemCompraPesquisa = make<TF_OrdemCompraPesquisa>(this, "F_OrdemCompraPesquisa");
}

void TF_OrdemCompra::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  reposicionar_calendario = true;
  Q_Empresa->Close();
  Q_Empresa->Open();
  Q_Empresa->First();
  DBLookupComboBox1->SetKeyValue(LinhaSelecionada());
  cxDatePeriodo->SetText(DateToStr(DateOf(DataHoraServidor())));
  Q_Permissao->Close();
  Q_Permissao->ParamByName("USUARIO").SetAsString(UsuarioAtual());
  Q_Permissao->ParamByName("EMPRESA").SetValue(EmpresaSelecionada());
  Q_Permissao->Open();
  B_Localiza->Click();
  form = "O";
  Q_Parametro_Compra->Close();
  Q_Parametro_Compra->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
  Q_Parametro_Compra->Open();
  AtivaBotoes(MainTable);
}

void TF_OrdemCompra::DBLookupComboBox1CloseUp(TObject*) {
  Q_Empresa->Locate("ID_LINHA_PRODUCAO", DBLookupComboBox1->KeyValue());
  B_Localiza->Click();
}

void TF_OrdemCompra::JanelaDoPlanejador() {
  TDateTime base = DateOf(StrToDate(cxDatePeriodo->Text()));
  auto mesAno = AbreQuery(kSqlMesAno, {{"DATA", Variant(base)}});
  DBPlanner2->Month = StrToIntDef(mesAno->FieldByName("MES_INICIAL")->AsString(), 0);
  DBPlanner2->Year = StrToIntDef(mesAno->FieldByName("ANO_INICIAL")->AsString(), 0);
  DBPeriodSource1->StartDate = TDateTime(base.Value - kMeiaJanela);
  DBPeriodSource1->EndDate = TDateTime(base.Value + kMeiaJanela);
}

void TF_OrdemCompra::ReposicionarCalendario() {
  JanelaDoPlanejador();
  DBPlanner2->TopColumn = kMeiaJanela;
}

void TF_OrdemCompra::B_LocalizaClick(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  AbreParametros();
  MainTable->Close();
  auto p = [this](const char* nome) -> TParam& { return MainTable->ParamByName(nome); };
  p("EMPRESA").SetValue(EmpresaSelecionada());
  p("ID_LINHA_PRODUCAO").SetValue(LinhaSelecionada());
  for (const char* nome : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO",
                           "ID_ORDEM_COMPRA_GADO", "ORDEM_COMPRA", "FECHAMENTO", "EMISSAO"})
    p(nome).SetAsFloat(0);
  p("ABATE").SetAsFloat(1);
  const char* situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
  for (int i = 0; i < 6; ++i)
    p(("SITUACAO" + std::to_string(i + 1)).c_str()).SetAsString(situacoes[i]);
  JanelaDoPlanejador();
  if (reposicionar_calendario) ReposicionarCalendario();
  p("DATA_INICIO").SetValue(Variant(DBPeriodSource1->StartDate));
  p("DATA_FIM").SetValue(Variant(DBPeriodSource1->EndDate));
  MainTable->Open();
  if (reposicionar_calendario) ReposicionarCalendario();
}

// Keeps the criteria the parameters ask for: a line, a date switch of 1, an
// adviser, order, species, rancher or slaughter day other than 0, and the
// rancher either as the order's own or as the supplier of its settlement's
// notes. The
// parameters keep their values across the rewrite.
void TF_OrdemCompra::MainTableBeforeOpen(TDataSet&) {
  std::vector<std::pair<std::string, Variant>> valores;
  for (int i = 0; i < MainTable->Params.Count(); ++i)
    valores.emplace_back(MainTable->Params[i].Name(), MainTable->Params[i].Value());
  auto valor = [this](const char* nome) {
    return ValorOuZero(MainTable->ParamByName(nome).Value());
  };
  const bool porNota = valor("PROPRIETARIO_NOTA") == 1;
  const std::pair<const char*, bool> criterios[] = {
      {"LINHA", valor("ID_LINHA_PRODUCAO") != 0},
      {"ORDEM_COMPRA", valor("ORDEM_COMPRA") == 1},
      {"ABATE", valor("ABATE") == 1},
      {"FECHAMENTO", valor("FECHAMENTO") == 1},
      {"EMISSAO", valor("EMISSAO") == 1},
      {"ASSESSOR", valor("ASSESSOR") != 0},
      {"ORDEM", valor("ID_ORDEM_COMPRA_GADO") != 0},
      {"ESPECIE", valor("ID_ESPECIE_GADO") != 0},
      {"NOTA_PROPRIETARIO", porNota},
      {"PROPRIETARIO", !porNota && valor("PROPRIETARIO") != 0},
      {"DIA", valor("DIA_ABATE") != 0},
  };
  std::string sql = MainTable->SQL.Text();
  for (const auto& [bloco, ativo] : criterios) sql = AtivaCriterioTexto(sql, {bloco}, ativo);
  if (sql == MainTable->SQL.Text()) return;
  MainTable->SQL.SetText(sql);
  for (const auto& [nome, v] : valores) MainTable->ParamByName(nome).SetValue(v);
}

void TF_OrdemCompra::DBPeriodSource1FieldsToItem(TObject*, const TPlannerFields& Fields,
                                                 TPlannerItem& Item) {
  const std::string situacao = Fields.FieldByName("Situação").AsString();
  const std::pair<const char*, TColor> cores[] = {{"PE", clBlack},  {"FE", clRed},
                                                  {"RE", clGreen},  {"AP", clBlue},
                                                  {"AC", clPurple}, {"CA", clFuchsia}};
  for (const auto& [codigo, cor] : cores)
    if (situacao == codigo) Item.FontColor = cor;
  if (Q_Parametro_Compra->Active() && !Q_Parametro_Compra->IsEmpty() &&
      ValorOuZero(Q_Parametro_Compra->FieldByName("UTILIZA_FECHAMENTO_PREVISAO")->Value()) == 1 &&
      Fields.FieldByName("SITUACAO_ESCALA_OC").AsString() == "F")
    Item.Color = clBtnFace;
}

void TF_OrdemCompra::DBPlanner2ItemDblClick(TObject*, TPlannerItem&) {
  if (B_Altera->Enabled()) B_Altera->Click();
}

// Dropped on another day, the order takes that slaughter day, written at once.
void TF_OrdemCompra::DBPlanner2ItemMove(TObject*, TPlannerItem&, TDateTime, int, TDateTime ToBegin,
                                        int) {
  NaTransacao(*MainTable->Database(), [&] {
    MainTable->Edit();
    MainTable->FieldByName("Data Abate")->SetValue(Variant(DateOf(ToBegin)));
    MainTable->Post();
    MainTable->ApplyUpdates();
  });
  MainTable->CommitUpdates();
}

}  // namespace vorta
