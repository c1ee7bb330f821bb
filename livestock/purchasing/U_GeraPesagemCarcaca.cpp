#include "livestock/purchasing/U_GeraPesagemCarcaca.h"

#include <algorithm>
#include <cmath>

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

TF_GeraPesagemCarcaca* F_GeraPesagemCarcaca = nullptr;

namespace {

// The first active class of the species whose weight range holds the total.
const char* const kSqlClassificacao = R"sql(
SELECT ID_CLASSIFICACAO_PESAGEM
  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM
 WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND ATIVO = 1
   AND :PESO BETWEEN PESO_INICIAL AND PESO_FINAL
 ORDER BY ID_CLASSIFICACAO_PESAGEM
)sql";

const char* const kSqlInserePesagem = R"sql(
INSERT INTO VORTA_PEC.CARCACA_PESAGEM
  (ID_CARCACA_PESAGEM, ID_CLASSIFICACAO_PESAGEM, CARCACA1, CARCACA2, PESO1, PESO2,
   ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_LOTE_ABATE, ID_ESPECIE_GADO, ORIGEM, MODIFICADO)
VALUES
  (:ID_CARCACA_PESAGEM, :ID_CLASSIFICACAO_PESAGEM, :CARCACA1, :CARCACA2, :PESO1, :PESO2,
   24, 54, :ID_LOTE_ABATE, :ID_ESPECIE_GADO, 'M', 0)
)sql";

const char* const kSqlSobrepoePesagem = R"sql(
UPDATE VORTA_PEC.CARCACA_PESAGEM
   SET ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM, CARCACA1 = :CARCACA1,
       CARCACA2 = :CARCACA2, PESO1 = :PESO1, PESO2 = :PESO2, ID_QUALIDADE_CARCACA = 24,
       ID_TIPIFICACAO_GADO = 54, ID_ESPECIE_GADO = :ID_ESPECIE_GADO, MODIFICADO = 0
 WHERE ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM
)sql";

// The batch's weighings: how many, the first and last ids and the highest
// carcass numbers.
const char* const kSqlResumoPesagens = R"sql(
SELECT COUNT(*) QUANTIDADE, MIN(ID_CARCACA_PESAGEM) PRIMEIRA, MAX(ID_CARCACA_PESAGEM) ULTIMA,
       MAX(CARCACA1) CARCACA1, MAX(CARCACA2) CARCACA2
  FROM VORTA_PEC.CARCACA_PESAGEM
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

const char* const kSqlSelecionaPesagens = R"sql(
SELECT ID_CARCACA_PESAGEM, CARCACA1, CARCACA2
  FROM VORTA_PEC.CARCACA_PESAGEM
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA AND :ULTIMA
 ORDER BY ID_CARCACA_PESAGEM
)sql";

const char* const kSqlPesagensMaisLeves = R"sql(
SELECT ID_CARCACA_PESAGEM
  FROM VORTA_PEC.CARCACA_PESAGEM
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
 ORDER BY PESO2, ID_CARCACA_PESAGEM
)sql";

const char* const kSqlQualidades = R"sql(
SELECT ID_QUALIDADE_CARCACA
  FROM VORTA_PEC.QUALIDADE_CARCACA
 WHERE ID_QUALIDADE_CARCACA <> 24
)sql";

const char* const kSqlQualificaPesagem = R"sql(
UPDATE VORTA_PEC.CARCACA_PESAGEM
   SET ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO = 54
 WHERE ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM
)sql";

const char* const kSqlInicioLote = R"sql(
UPDATE VORTA_PEC.LOTE_ABATE SET DATA_INICIO = :DATA_INICIO WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

const char* const kSqlPesagensDaEspecie = R"sql(
SELECT ID_CARCACA_PESAGEM
  FROM VORTA_PEC.CARCACA_PESAGEM
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO
 ORDER BY ID_CARCACA_PESAGEM DESC
)sql";

const char* const kSqlExcluiPesagem = R"sql(
DELETE FROM VORTA_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM
)sql";

const char* const kSqlPesquisaEspecie = R"sql(
SELECT id_especie_gado "Código", Descricao "Descrição", Sexo "Sexo"
  FROM VORTA_PEC.ESPECIE_GADO
)sql";

constexpr const char* kUltrapassa = "Valor ultrapassa a Quantidade de Cabeças existente no Lote!";
constexpr const char* kConcluido = "Processamento Concluído com Sucesso! ";

int Inteiro(double valor) { return static_cast<int>(std::trunc(valor)); }

}  // namespace

TF_GeraPesagemCarcaca::TF_GeraPesagemCarcaca(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Gera Pesagem das Carcaças";
  B_Sair->Caption = "&Executa";
  B_Sair->Hint = "";
  SpeedButton2 = BotaoToolBar(this, ToolBar1, "SpeedButton2", "&Desfazer", "");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  Panel_Divisor = Painel(this, "Panel_Divisor", ToolBar1);
  SpeedButton1 = BotaoToolBar(this, ToolBar1, "SpeedButton1", "&Sair", "Fechar a janela");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };

  TPanel* cabecalho = Painel(this, "Panel1", this, alTop);
  Rotulo(this, "Label1", cabecalho, "Ordem Compra");
  lblOrdemCompra = Rotulo(this, "lblOrdemCompra", cabecalho, "");
  Rotulo(this, "Label2", cabecalho, "Data Abate");
  lblDataAbateOrdem = Rotulo(this, "lblDataAbateOrdem", cabecalho, "");
  Rotulo(this, "Label3", cabecalho, "Lote");
  lblLote = Rotulo(this, "lblLote", cabecalho, "");

  TPanel* campos = Painel(this, "Panel2", this, alClient);
  Rotulo(this, "Label4", campos, "Quantidade Cabeças");
  NumEdit1 = make<TNumEdit>(this, "NumEdit1", campos);
  NumEdit1->OnExit = [this](TObject* s) { NumEdit1Exit(s); };
  Rotulo(this, "Label5", campos, "Espécie");
  NumEdit3 = make<TNumEdit>(this, "NumEdit3", campos);
  NumEdit3->OnExit = [this](TObject* s) { NumEdit3Exit(s); };
  NumEdit3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { NumEdit3KeyDown(s, k, sh); };
  SpeedButton12 = Botao(this, "SpeedButton12", campos, "", "Pesquisa Espécie Gado");
  SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
  Label9 = Rotulo(this, "Label9", campos, "");
  Rotulo(this, "Label6", campos, "Média");
  NumEdit2 = make<TNumEdit>(this, "NumEdit2", campos);
  NumEdit2->Decimals = 2;
  Rotulo(this, "Label7", campos, "Kg");
  Rotulo(this, "Label8", campos, "Data Abate");
  cxDataAbate = make<TcxDateEdit>(this, "cxDataAbate", campos);
}

void TF_GeraPesagemCarcaca::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  B_Sair->Left = 1;
  SpeedButton2->Left = 66;
  Panel_Divisor->Left = 131;
  SpeedButton1->Left = 140;
  TQuery* ordem = F_OrdemCompra->MainTable;
  lblOrdemCompra->Caption = ordem->FieldByName("Número Ordem Compra")->AsString();
  lblDataAbateOrdem->Caption = ordem->FieldByName("Data Abate")->AsString();
  TQuery* precos = F_OrdemCompraDetalhe->Q_LoteAbatePreco;
  lblLote->Caption = precos->Active() && !precos->IsEmpty()
                         ? precos->FieldByName("ID_LOTE_ABATE")->AsString()
                         : std::string();
  NumEdit1->SetValue(QuantidadePrevista());
}

TQuery* TF_GeraPesagemCarcaca::Lotes() const { return F_OrdemCompraDetalhe->Q_LoteAbate; }

Variant TF_GeraPesagemCarcaca::Lote() const {
  TQuery* lotes = Lotes();
  return lotes->Active() && !lotes->IsEmpty() ? lotes->FieldByName("ID_LOTE_ABATE")->AsVariant()
                                              : Variant();
}

double TF_GeraPesagemCarcaca::QuantidadePrevista() const {
  TQuery* lotes = Lotes();
  return lotes->Active() && !lotes->IsEmpty()
             ? ValorOuZero(lotes->FieldByName("QUANTIDADE_PREVISTA")->Value())
             : 0;
}

double TF_GeraPesagemCarcaca::MeioQuilo(double Valor) {
  // The raw weight is built of steps of a tenth and a hundredth on an
  // average in hundredths: held to the millionth, the binary remainder of
  // the sums (97,5 read as 97,50000000000001) does not push a weight that
  // lands on the half kilogram to the next one.
  Valor = std::round(Valor * 1e6) / 1e6;
  const double inteiro = std::trunc(Valor);
  const double fracao = Valor - inteiro;
  if (fracao == 0) return Valor;
  return fracao <= 0.5 ? inteiro + 0.5 : inteiro + 1;
}

TF_GeraPesagemCarcaca::Pesagem TF_GeraPesagemCarcaca::NovaPesagem() {
  Pesagem p;
  ValorRandomico = 0;
  ValorCalculado = 0;
  if (quantidade_cabecas == 1) {
    p.Peso1 = p.Peso2 = NumEdit2->Value();
  } else {
    const int faixa1 = Inteiro(3 * peso_maximo);
    ValorRandomico = faixa1 > 0 ? Random(faixa1) : 0;
    ValorCalculado = ValorRandomico / 10 + peso_minimo;
    const double primeira = ValorCalculado;
    p.Peso1 = MeioQuilo(primeira);
    const int faixa2 = Inteiro(primeira);
    ValorRandomico = faixa2 > 0 ? Random(faixa2) : 0;
    ValorCalculado = ValorRandomico / 100 + primeira;
    p.Peso2 = MeioQuilo(ValorCalculado);
  }
  auto classe = AbreQuery(kSqlClassificacao, {{"ID_ESPECIE_GADO", Variant(NumEdit3->Value())},
                                              {"PESO", Variant(p.Peso1 + p.Peso2)}});
  p.Classificacao =
      classe->IsEmpty() ? Variant(0.0) : classe->FieldByName("ID_CLASSIFICACAO_PESAGEM")->Value();
  return p;
}

void TF_GeraPesagemCarcaca::GeraPesagens() {
  for (int i = 0; i < quantidade_cabecas; ++i) {
    const double id = ProximoSequencial("VORTA_PEC.SQ_CARCACA_PESAGEM");
    const int carcaca1 = ++numero_carcaca;
    const int carcaca2 = ++numero_carcaca;
    const Pesagem p = NovaPesagem();
    ExecutaSQL(kSqlInserePesagem, {{"ID_CARCACA_PESAGEM", Variant(id)},
                                   {"ID_CLASSIFICACAO_PESAGEM", p.Classificacao},
                                   {"CARCACA1", Variant(carcaca1)},
                                   {"CARCACA2", Variant(carcaca2)},
                                   {"PESO1", Variant(p.Peso1)},
                                   {"PESO2", Variant(p.Peso2)},
                                   {"ID_LOTE_ABATE", Lote()},
                                   {"ID_ESPECIE_GADO", Variant(NumEdit3->Value())}});
  }
}

void TF_GeraPesagemCarcaca::SobrepoeCarcacas() {
  auto resumo = AbreQuery(kSqlResumoPesagens, {{"ID_LOTE_ABATE", Lote()}});
  auto pesagens =
      AbreQuery(kSqlSelecionaPesagens, {{"ID_LOTE_ABATE", Lote()},
                                        {"PRIMEIRA", resumo->FieldByName("PRIMEIRA")->Value()},
                                        {"ULTIMA", resumo->FieldByName("ULTIMA")->Value()}});
  // Heads beyond the weighings the batch has find nothing left to overwrite.
  for (int i = 0; i < quantidade_cabecas && !pesagens->Eof(); ++i, pesagens->Next()) {
    const int carcaca1 = ++numero_carcaca;
    const int carcaca2 = ++numero_carcaca;
    const Pesagem p = NovaPesagem();
    ExecutaSQL(kSqlSobrepoePesagem,
               {{"ID_CLASSIFICACAO_PESAGEM", p.Classificacao},
                {"CARCACA1", Variant(carcaca1)},
                {"CARCACA2", Variant(carcaca2)},
                {"PESO1", Variant(p.Peso1)},
                {"PESO2", Variant(p.Peso2)},
                {"ID_ESPECIE_GADO", Variant(NumEdit3->Value())},
                {"ID_CARCACA_PESAGEM", pesagens->FieldByName("ID_CARCACA_PESAGEM")->Value()}});
  }
}

void TF_GeraPesagemCarcaca::UpdateCarcacas() {
  const int k = Inteiro(NumEdit1->Value() * 30 / 100);
  auto pesagens = AbreQuery(kSqlPesagensMaisLeves, {{"ID_LOTE_ABATE", Lote()}});
  auto qualidades = AbreQuery(kSqlQualidades);
  for (int i = 0; i < k && !pesagens->Eof() && !qualidades->IsEmpty(); ++i) {
    ExecutaSQL(kSqlQualificaPesagem,
               {{"ID_QUALIDADE_CARCACA", qualidades->FieldByName("ID_QUALIDADE_CARCACA")->Value()},
                {"ID_CARCACA_PESAGEM", pesagens->FieldByName("ID_CARCACA_PESAGEM")->Value()}});
    pesagens->Next();
    // When the qualities run out the last one goes on.
    qualidades->Next();
    if (qualidades->Eof()) qualidades->Last();
  }
  ShowMessage(kConcluido);
}

void TF_GeraPesagemCarcaca::B_SairClick(TObject*) {
  // 1
  if (NumEdit1->Value() == 0 || NumEdit2->Value() == 0 || NumEdit3->Value() == 0) {
    MessageDlg("É necessário informar os parâmetros!", mtError, {mbOK});
    return;
  }
  // 2
  quantidade_cabecas = Inteiro(NumEdit1->Value());
  ValorPercentual = NumEdit2->Value() * 20 / 100;
  peso_minimo = NumEdit2->Value() - ValorPercentual;
  peso_maximo = NumEdit2->Value() + ValorPercentual;
  // 3: the batch starts when its carcasses are weighed; an empty date keeps
  // the batch without a start.
  TQuery* lotes = Lotes();
  if (lotes->FieldByName("DATA_INICIO")->IsNull()) {
    TDateTime inicio;
    if (TryStrToDateTime(cxDataAbate->Text(), inicio))
      ExecutaSQL(kSqlInicioLote, {{"DATA_INICIO", Variant(inicio)}, {"ID_LOTE_ABATE", Lote()}});
  }
  // 4
  auto resumo = AbreQuery(kSqlResumoPesagens, {{"ID_LOTE_ABATE", Lote()}});
  const double existentes = ValorOuZero(resumo->FieldByName("QUANTIDADE")->Value());
  const double previstas = QuantidadePrevista();
  const double cabecas = NumEdit1->Value();
  auto ultrapassa = [this] {
    MessageDlg(kUltrapassa, mtError, {mbOK});
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
  };
  if (MessageDlg("Deseja Gerar Pesagens para o Lote selecionado?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  // 5
  if (existentes == 0) {
    if (cabecas > previstas) return ultrapassa();
    numero_carcaca = 0;
    GeraPesagens();
    UpdateCarcacas();
  } else if (MessageDlg("Já existem Pesagens para o Lote selecionado, deseja substituí-las?",
                        mtConfirmation, mbYesNo) == mrYes) {
    // 6, overwrite: numbering starts again at the first weighing's numbers.
    if (cabecas + (cabecas - existentes) > previstas) return ultrapassa();
    auto pesagens =
        AbreQuery(kSqlSelecionaPesagens, {{"ID_LOTE_ABATE", Lote()},
                                          {"PRIMEIRA", resumo->FieldByName("PRIMEIRA")->Value()},
                                          {"ULTIMA", resumo->FieldByName("ULTIMA")->Value()}});
    numero_carcaca =
        static_cast<int>(std::max(ValorOuZero(pesagens->FieldByName("CARCACA1")->Value()),
                                  ValorOuZero(pesagens->FieldByName("CARCACA2")->Value()))) -
        2;
    SobrepoeCarcacas();
    UpdateCarcacas();
  } else {
    // 6, append after the highest numbers.
    if (cabecas + existentes > previstas) return ultrapassa();
    numero_carcaca =
        static_cast<int>(std::max(ValorOuZero(resumo->FieldByName("CARCACA1")->Value()),
                                  ValorOuZero(resumo->FieldByName("CARCACA2")->Value())));
    GeraPesagens();
    UpdateCarcacas();
  }
  // 7
  SpeedButton2->SetEnabled(true);
}

void TF_GeraPesagemCarcaca::SpeedButton2Click(TObject*) {
  if (MessageDlg("Deseja Desfazer o Processo? ", mtConfirmation, mbYesNo) != mrYes) return;
  const long long n = std::llround(NumEdit1->Value());
  auto pesagens =
      AbreQuery(kSqlPesagensDaEspecie,
                {{"ID_LOTE_ABATE", Lote()}, {"ID_ESPECIE_GADO", Variant(NumEdit3->Value())}});
  for (long long i = 0; i < n && !pesagens->Eof(); ++i, pesagens->Next())
    ExecutaSQL(kSqlExcluiPesagem,
               {{"ID_CARCACA_PESAGEM", pesagens->FieldByName("ID_CARCACA_PESAGEM")->Value()}});
  ShowMessage(kConcluido);
  SpeedButton2->SetEnabled(false);
}

void TF_GeraPesagemCarcaca::SpeedButton1Click(TObject*) { Close(); }

// Esc leaves, as the "&Sair" button does: the tool bar's first button
// generates here.
void TF_GeraPesagemCarcaca::Sair1Click(TObject* Sender) { SpeedButton1Click(Sender); }

void TF_GeraPesagemCarcaca::SpeedButton12Click(TObject*) {
  Variant codigo = F_PesquisaGlobal5->Open(kSqlPesquisaEspecie, 1, "", pgWordSearch, 3, 2);
  if (codigo.IsNull()) return;
  NumEdit3->SetValue(ValorOuZero(codigo));
  NumEdit3Exit(NumEdit3);
}

void TF_GeraPesagemCarcaca::NumEdit1Exit(TObject*) {
  if (NumEdit1->Value() > QuantidadePrevista()) {
    MessageDlg(kUltrapassa, mtError, {mbOK});
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
  }
}

void TF_GeraPesagemCarcaca::NumEdit3Exit(TObject*) {
  if (NumEdit3->Value() == 0) return;
  Label9->Caption = BuscaValorCampo("VORTA_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO",
                                    Variant(NumEdit3->Value()))
                        .AsString();
}

void TF_GeraPesagemCarcaca::NumEdit3KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && SpeedButton12->Enabled()) {
    Key = 0;
    SpeedButton12->Click();
  }
}

}  // namespace vorta
