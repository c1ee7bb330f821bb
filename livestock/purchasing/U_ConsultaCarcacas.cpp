#include "livestock/purchasing/U_ConsultaCarcacas.h"

#include <utility>

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"

namespace vorta {

TF_ConsultaCarcacas* F_ConsultaCarcacas = nullptr;

namespace {

// The order's reclassified carcasses, by the order's slaughter batches.
const char* const kSqlCarcacas = R"sql(
SELECT DISTINCT /*PRG# 3320*/ E.DESCRICAO "Espécie", C.CARCACA1 "Número Carcaça1", C.PESO1 "Peso",
       C.CARCACA2 "Número Carcaça2", C.PESO2 "Peso2", C.PESO1 + C.PESO2 "Total", T.SIGLA,
       T.DESCRICAO "Tipificação", Q.DESCRICAO "Qualidade", CP.DESCRICAO "Classificação",
       C.ID_CARCACA_PESAGEM, C.ID_CLASSIFICACAO_PESAGEM, C.ID_QUALIDADE_CARCACA,
       C.ID_TIPIFICACAO_GADO, C.ID_LOTE_ABATE, C.ID_ESPECIE_GADO
  FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.CARCACA_PESAGEM C, VORTA_PEC.ESPECIE_GADO E,
       VORTA_PEC.CLASSIFICACAO_PESAGEM CP, VORTA_PEC.QUALIDADE_CARCACA Q,
       VORTA_PEC.TIPIFICACAO_GADO T
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
   AND C.MODIFICADO = 1
   AND E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
   AND CP.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM
   AND Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA
   AND T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO
 ORDER BY C.ID_CARCACA_PESAGEM
)sql";

constexpr TColor kAzulClaro = static_cast<TColor>(15983273);

}  // namespace

TF_ConsultaCarcacas::TF_ConsultaCarcacas(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Consulta Classificação das Carcaças";
  Q_Carcacas = QueryDaTela(this, "Q_Carcacas", kSqlCarcacas);
  for (const char* c : {"Número Carcaça1", "Peso", "Número Carcaça2", "Peso2", "Total"})
    Q_Carcacas->SetFieldType(c, ftFloat);
  Q_Carcacas->AfterOpen = [this](TDataSet& ds) { Q_CarcacasAfterOpen(ds); };
  DS_Carcacas = FonteDe(this, "DS_Carcacas", Q_Carcacas);

  DBGrid1 = GradeBandas(this, "cxGridCarcacas", this, DS_Carcacas, &cxGridCarcacas, "DBGrid1");
  DBGrid1->Bands = {{""}, {"Carcaça 1"}, {"Carcaça 2"}, {""}};
  DBGrid1->OptionsData.Editing = false;
  const struct {
    const char* Campo;
    const char* Titulo;
    int Banda;
  } colunas[] = {{"Espécie", "Espécie", 0},
                 {"Número Carcaça1", "Número", 1},
                 {"Peso", "Peso 1", 1},
                 {"Número Carcaça2", "Número", 2},
                 {"Peso2", "Peso2", 2},
                 {"Total", "Total", 3},
                 {"Tipificação", "Tipificacao", 3},
                 {"Qualidade", "Qualidade", 3},
                 {"Classificação", "Classificação", 3}};
  TcxGridDBColumn* ultima = nullptr;
  for (const auto& c : colunas) ultima = Coluna(DBGrid1, c.Campo, c.Titulo, c.Banda);
  DBGrid1->OnCustomDrawCell = [ultima](TcxGridDBTableView*, int, TcxGridDBColumn* coluna,
                                       TcxCellStyle& estilo, bool&) {
    if (coluna == ultima) estilo.Color = kAzulClaro;
  };
}

TF_ConsultaCarcacas::~TF_ConsultaCarcacas() {
  if (F_ConsultaCarcacas == this) F_ConsultaCarcacas = nullptr;
}

void TF_ConsultaCarcacas::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_Carcacas->Close();
  Q_Carcacas->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(vIdOrdemCompraGado);
  Q_Carcacas->Open();
}

void TF_ConsultaCarcacas::Q_CarcacasAfterOpen(TDataSet& DataSet) {
  for (const char* c : {"Número Carcaça1", "Número Carcaça2"})
    DataSet.FieldByName(c)->DisplayFormat = "0000";
  for (const char* c : {"Peso", "Peso2", "Total"})
    DataSet.FieldByName(c)->DisplayFormat = "##,###,##0.0";
}

}  // namespace vorta
