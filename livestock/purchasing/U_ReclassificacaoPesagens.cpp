#include "livestock/purchasing/U_ReclassificacaoPesagens.h"

#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasReplicacao.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "livestock/purchasing/U_LoteAbateQuantidadeMortos.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// The batch's weighings whose species, typing, quality and class exist, in
// slaughter order, with the batch's dead animals beside each.
const char* const kSqlPesagens = R"sql(
SELECT X.*
  FROM (SELECT NVL(R.SEQUENCIA_ABATE, ROW_NUMBER() OVER (ORDER BY P.ID_CARCACA_PESAGEM)) SEQ,
               P.ID_CARCACA_PESAGEM, P.ID_ESPECIE_GADO ESPECIE_A,
               P.ID_ESPECIE_GADO || '-' || E.DESCRICAO DESCRICAO_ESPECIE,
               P.ID_TIPIFICACAO_GADO TIPIFICACAO_A, P.ID_QUALIDADE_CARCACA QUALIDADE_A,
               P.PESO1 PESO_A, P.ID_TIPIFICACAO_GADO_B TIPIFICACAO_B,
               P.ID_QUALIDADE_CARCACA_B QUALIDADE_B, P.PESO2 PESO_B,
               NVL(P.PESO1, 0) + NVL(P.PESO2, 0) PESO_TOTAL,
               P.ID_CLASSIFICACAO_PESAGEM CLASSIFICACAO,
               COUNT(*) OVER () "Pesadas",
               SUM(CASE WHEN P.ID_TIPIFICACAO_GADO = PA.TIPIFICACAO_MORTOS THEN 1 ELSE 0 END)
                 OVER () QUANTIDADE_MORTOS_VIAGEM,
               SUM(CASE WHEN P.ID_TIPIFICACAO_GADO = PA.TIPIFICACAO_MORTOS
                        THEN NVL(P.PESO1, 0) + NVL(P.PESO2, 0) ELSE 0 END) OVER ()
                 PESO_MORTOS_VIAGEM,
               SUM(CASE WHEN P.ID_TIPIFICACAO_GADO = PA.TIPIFICACAO_SEQUESTRO THEN 1 ELSE 0 END)
                 OVER () QUANTIDADE_MORTOS_SEQUESTRO,
               SUM(CASE WHEN P.ID_TIPIFICACAO_GADO = PA.TIPIFICACAO_SEQUESTRO
                        THEN NVL(P.PESO1, 0) + NVL(P.PESO2, 0) ELSE 0 END) OVER ()
                 PESO_MORTOS_SEQUESTRO,
               (SELECT NVL(SUM(LC.QUANTIDADE_MORTO), 0) FROM VORTA_PEC.LOTE_ABATE_CURRAL LC
                 WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE) QUANTIDADE_MORTO,
               O.CODIGO_EMPRESA, L.DATA_ENCERRAMENTO
          FROM VORTA_PEC.CARCACA_PESAGEM P
          JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = P.ID_LOTE_ABATE
          JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
          JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO
          JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
          JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA
          JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
            ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM
          LEFT JOIN VORTA_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA
          LEFT JOIN VORTA_PEC.REGISTRO_ABATE R ON R.ID_CARCACA_PESAGEM = P.ID_CARCACA_PESAGEM
         WHERE P.ID_LOTE_ABATE = :ID_LOTE_ABATE) X
 ORDER BY X.SEQ
)sql";

const char* const kSqlEspecies = R"sql(
SELECT ID_ESPECIE_GADO, DESCRICAO FROM VORTA_PEC.ESPECIE_GADO WHERE ATIVO = 1 ORDER BY DESCRICAO
)sql";

const char* const kSqlTipificacoes = R"sql(
SELECT ID_TIPIFICACAO_GADO, DESCRICAO FROM VORTA_PEC.TIPIFICACAO_GADO WHERE ATIVO = 1
 ORDER BY DESCRICAO
)sql";

const char* const kSqlQualidadesReclassificacaoPesagens = R"sql(
SELECT ID_QUALIDADE_CARCACA, DESCRICAO FROM VORTA_PEC.QUALIDADE_CARCACA ORDER BY DESCRICAO
)sql";

const char* const kSqlClassificacoes = R"sql(
SELECT ID_CLASSIFICACAO_PESAGEM, DESCRICAO
  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM
 WHERE ATIVO = 1
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY DESCRICAO
)sql";

const char* const kSqlBandaB = R"sql(
SELECT UTILIZA_DESCLASSIFICACAO_BANDA FROM VORTA_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The active class of the species and company whose range holds the weight.
const char* const kSqlClassePeso = R"sql(
SELECT ID_CLASSIFICACAO_PESAGEM
  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM
 WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND ATIVO = 1
   AND :PESO BETWEEN PESO_INICIAL AND PESO_FINAL
 ORDER BY ID_CLASSIFICACAO_PESAGEM
)sql";

const char* const kSqlAlteraPesagem = R"sql(
UPDATE VORTA_PEC.CARCACA_PESAGEM
   SET ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM,
       ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO = :ID_TIPIFICACAO_GADO,
       ID_ESPECIE_GADO = :ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO_B = :ID_TIPIFICACAO_GADO_B,
       ID_QUALIDADE_CARCACA_B = :ID_QUALIDADE_CARCACA_B, MODIFICADO = 1
 WHERE ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM
)sql";

const char* const kSqlAlteraRegistroAbate = R"sql(
UPDATE VORTA_PEC.REGISTRO_ABATE
   SET id_especie = :id_especie, id_qualidade = :id_qualidade, id_qualidade_b = :id_qualidade_b,
       id_tipificacao = :id_tipificacao, id_tipificacao_b = :id_tipificacao_b
 WHERE ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM
)sql";

const char* const kSqlEncerraLote = R"sql(
BEGIN
  VORTA_PEC.PKG_CARCACA_PESAGEM.ATUALIZA_BONUS_TIPIFICACAO(:p_id_lote_abate, :p_codigo_empresa);
  VORTA_PEC.PKG_LOTE_ABATE.ENCERRAR_PESAGEM(:p_id_lote_abate, :p_codigo_empresa);
  COMMIT;
END;
)sql";

const char* const kSqlLote = R"sql(
SELECT DATA_ENCERRAMENTO FROM VORTA_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

const char* const kSqlMortosPesagens = R"sql(
SELECT (SELECT NVL(SUM(LC.QUANTIDADE_MORTO), 0) FROM VORTA_PEC.LOTE_ABATE_CURRAL LC
         WHERE LC.ID_LOTE_ABATE = :ID_LOTE_ABATE) QUANTIDADE_MORTO,
       COUNT(C.ID_CARCACA_PESAGEM) PESADAS,
       SUM(CASE WHEN C.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO THEN 1 ELSE 0 END)
         QUANTIDADE_MORTOS_SEQUESTRO,
       NVL(SUM(CASE WHEN C.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO
                    THEN NVL(C.PESO1, 0) + NVL(C.PESO2, 0) END), 0) PESO_MORTOS_SEQUESTRO,
       NVL(SUM(CASE WHEN C.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS
                    THEN NVL(C.PESO1, 0) + NVL(C.PESO2, 0) END), 0) PESO_MORTOS_VIAGEM
  FROM VORTA_PEC.CARCACA_PESAGEM C
  LEFT JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

TQuery* ListaReclassificacaoPesagens(TComponent* owner, const char* nome, const char* sql,
                                     TDataSource** fonte) {
  TQuery* q = QueryDaTela(owner, nome, sql);
  *fonte = FonteDe(owner, std::string("DS_") + (nome + 2), q);
  return q;
}

}  // namespace

TF_ReclassificacaoPesagens::TF_ReclassificacaoPesagens(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Reclassificação Pesagens";
  Width = 900;
  Height = 520;
  B_Confirma = BotaoPlano(this, ToolBar1, "B_Confirma", "&Confirmar Alterações",
                          &TF_ReclassificacaoPesagens::B_ConfirmaClick);
  btnEncerrarLote = BotaoPlano(this, ToolBar1, "btnEncerrarLote", "&Encerrar Lote",
                               &TF_ReclassificacaoPesagens::btnEncerrarLoteClick);

  Q_Pesagens = QueryDaTela(this, "Q_Pesagens", kSqlPesagens);
  Q_Pesagens->CachedUpdates = true;
  Q_Pesagens->SetFieldType("DESCRICAO_ESPECIE", ftString, 80);
  for (const char* c :
       {"SEQ", "PESO_TOTAL", "Pesadas", "QUANTIDADE_MORTOS_VIAGEM", "PESO_MORTOS_VIAGEM",
        "QUANTIDADE_MORTOS_SEQUESTRO", "PESO_MORTOS_SEQUESTRO", "QUANTIDADE_MORTO"})
    Q_Pesagens->SetFieldType(c, ftFloat);
  Q_Pesagens->AfterOpen = [](TDataSet& ds) {
    for (const char* c : {"PESO_A", "PESO_B", "PESO_TOTAL"})
      ds.FieldByName(c)->DisplayFormat = "##,###,##0.00";
  };
  Q_Pesagens->BeforePost = [this](TDataSet& ds) { Q_PesagensBeforePost(ds); };
  DS_Pesagens = FonteDe(this, "DS_Pesagens", Q_Pesagens);
  Q_Especie = ListaReclassificacaoPesagens(this, "Q_Especie", kSqlEspecies, &DS_Especie);
  Q_Tipificacao =
      ListaReclassificacaoPesagens(this, "Q_Tipificacao", kSqlTipificacoes, &DS_Tipificacao);
  Q_Qualidade = ListaReclassificacaoPesagens(this, "Q_Qualidade",
                                             kSqlQualidadesReclassificacaoPesagens, &DS_Qualidade);
  Q_Classificacao =
      ListaReclassificacaoPesagens(this, "Q_Classificacao", kSqlClassificacoes, &DS_Classificacao);

  CXG_PesagensDBTV =
      Grade(this, "CXG_Pesagens", this, DS_Pesagens, &CXG_Pesagens, "CXG_PesagensDBTV");
  CXG_Pesagens->Align = alClient;
  TcxGridDBTableView* v = CXG_PesagensDBTV;
  auto lookup = [v](const char* campo, const char* titulo, TDataSource* fonte, const char* chave,
                    bool editavel) {
    TcxGridDBColumn* c = Coluna(v, campo, titulo);
    c->Properties.ListSource = fonte;
    c->Properties.KeyFieldNames = chave;
    c->Properties.ListFieldNames = "DESCRICAO";
    c->Options.Editing = editavel;
    // A choice is posted at once; the cache keeps it until confirmed.
    if (editavel) c->Properties.OnChange = [v](TObject*) { v->DataController.DataSet()->Post(); };
    return c;
  };
  Coluna(v, "SEQ", "Seq.");
  lookup("ESPECIE_A", "Espécie", DS_Especie, "ID_ESPECIE_GADO", true);
  lookup("TIPIFICACAO_A", "Tipificação", DS_Tipificacao, "ID_TIPIFICACAO_GADO", true);
  lookup("QUALIDADE_A", "Qualidade", DS_Qualidade, "ID_QUALIDADE_CARCACA", true);
  Coluna(v, "PESO_A", "Peso Banda A");
  lookup("TIPIFICACAO_B", "Tipificação", DS_Tipificacao, "ID_TIPIFICACAO_GADO", true);
  lookup("QUALIDADE_B", "Qualidade", DS_Qualidade, "ID_QUALIDADE_CARCACA", true);
  Coluna(v, "PESO_B", "Peso Banda B");
  Coluna(v, "PESO_TOTAL", "Peso Total");
  lookup("CLASSIFICACAO", "Classificação Pesagem", DS_Classificacao, "ID_CLASSIFICACAO_PESAGEM",
         false);
  // A title sorts the grid by its column alone, and again the other way;
  // the confirmation walks the rows as they are shown, each with its own
  // weighing.
  OrdenaPorTitulo(v);
}

Variant TF_ReclassificacaoPesagens::Lote() const {
  TQuery* lotes = F_OrdemCompraDetalhe->Q_LoteAbate;
  return lotes->Active() && !lotes->IsEmpty() ? lotes->FieldByName("ID_LOTE_ABATE")->AsVariant()
                                              : Variant();
}

bool TF_ReclassificacaoPesagens::BandaB() const {
  return CXG_PesagensDBTV->GetColumnByFieldName("TIPIFICACAO_B")->Visible;
}

void TF_ReclassificacaoPesagens::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  ConfiguraColunasBandaB();
  AbrePesagens();
}

void TF_ReclassificacaoPesagens::ConfiguraColunasBandaB() {
  auto banda = AbreQuery(kSqlBandaB, {{"CODIGO_EMPRESA", EmpresaAtual()}});
  const bool mostra =
      !banda->IsEmpty() &&
      ValorOuZero(banda->FieldByName("UTILIZA_DESCLASSIFICACAO_BANDA")->Value()) == 1;
  for (const char* campo : {"TIPIFICACAO_B", "QUALIDADE_B"})
    CXG_PesagensDBTV->GetColumnByFieldName(campo)->Visible = mostra;
}

void TF_ReclassificacaoPesagens::AbrePesagens() {
  for (TQuery* q : {Q_Especie, Q_Tipificacao, Q_Qualidade}) {
    q->Close();
    q->Open();
  }
  Q_Pesagens->Close();
  Q_Pesagens->ParamByName("ID_LOTE_ABATE").SetValue(Lote());
  Q_Pesagens->Open();
  Q_Classificacao->Close();
  Q_Classificacao->ParamByName("CODIGO_EMPRESA")
      .SetValue(Q_Pesagens->IsEmpty() ? Variant()
                                      : Q_Pesagens->FieldByName("CODIGO_EMPRESA")->Value());
  Q_Classificacao->Open();
  if (!Q_Pesagens->IsEmpty()) Q_Pesagens->Edit();
  auto lote = AbreQuery(kSqlLote, {{"ID_LOTE_ABATE", Lote()}});
  btnEncerrarLote->SetEnabled(!lote->IsEmpty() && lote->FieldByName("DATA_ENCERRAMENTO")->IsNull());
}

void TF_ReclassificacaoPesagens::Q_PesagensBeforePost(TDataSet& ds) {
  auto vazio = [&ds](const char* campo) {
    return ds.FieldByName(campo)->IsNull() || ds.FieldByName(campo)->AsString().empty();
  };
  if (vazio("ESPECIE_A")) Recusa("Espécie é um campo obrigatório. Por favor, verifique!");
  if (vazio("TIPIFICACAO_A")) Recusa("Tipificação é um campo obrigatório. Por favor, verifique!");
  if (vazio("QUALIDADE_A")) Recusa("Qualidade é um campo obrigatório. Por favor, verifique!");
  if (vazio("CLASSIFICACAO"))
    Recusa("Classificação da Pesagem é um campo obrigatório. Por favor, verifique!");
  if (BandaB()) {
    if (vazio("TIPIFICACAO_B")) Recusa("Tipificação é campo obrigatório. Por favor, verifique!");
    if (vazio("QUALIDADE_B")) Recusa("Qualidade é um campo obrigatório. Por favor, verifique!");
  }
}

void TF_ReclassificacaoPesagens::B_ConfirmaClick(TObject*) { ConfirmaReclassificacao(); }

void TF_ReclassificacaoPesagens::ConfirmaReclassificacao() {
  TQuery* p = Q_Pesagens;
  if (p->Editing()) p->Post();
  // The rows before a failing one stay saved; the grid shows what the
  // database holds afterwards, however the walk ended.
  ScopeExit reabre([this] { AbrePesagens(); });
  const bool bandaB = BandaB();
  TDatabase& banco = *p->Database();
  for (int recNo : CXG_PesagensDBTV->DataRecNos()) {
    p->SetRecNo(recNo);
    auto campo = [p](const char* nome) { return p->FieldByName(nome)->Value(); };
    const Variant especie = campo("ESPECIE_A");
    auto classe = AbreQuery(kSqlClassePeso, {{"ID_ESPECIE_GADO", especie},
                                             {"CODIGO_EMPRESA", campo("CODIGO_EMPRESA")},
                                             {"PESO", campo("PESO_TOTAL")}});
    if (classe->IsEmpty()) {
      // The species the row now carries, as the list shows it.
      const std::string descricao =
          especie.AsString() + "-" +
          BuscaValorCampo("VORTA_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", especie)
              .AsString();
      throw Exception("Atenção! Classificação Pesagem não localizada! Espécie: " + descricao +
                      " Peso: " + p->FieldByName("PESO_TOTAL")->AsString() +
                      " Empresa: " + p->FieldByName("CODIGO_EMPRESA")->AsString());
    }
    const Variant tipificacaoB = bandaB ? campo("TIPIFICACAO_B") : Variant();
    const Variant qualidadeB = bandaB ? campo("QUALIDADE_B") : Variant();
    NaTransacao(banco, [&] {
      ComReplicacaoComoEstava([&] {
        HabilitaReplicacao();
        ExecutaSQL(kSqlAlteraPesagem, {{"ID_CLASSIFICACAO_PESAGEM",
                                        classe->FieldByName("ID_CLASSIFICACAO_PESAGEM")->Value()},
                                       {"ID_QUALIDADE_CARCACA", campo("QUALIDADE_A")},
                                       {"ID_TIPIFICACAO_GADO", campo("TIPIFICACAO_A")},
                                       {"ID_ESPECIE_GADO", especie},
                                       {"ID_TIPIFICACAO_GADO_B", tipificacaoB},
                                       {"ID_QUALIDADE_CARCACA_B", qualidadeB},
                                       {"ID_CARCACA_PESAGEM", campo("ID_CARCACA_PESAGEM")}});
      });
      ComReplicacaoComoEstava([&] {
        HabilitaReplicacao();
        ExecutaSQL(kSqlAlteraRegistroAbate, {{"id_especie", especie},
                                             {"id_qualidade", campo("QUALIDADE_A")},
                                             {"id_qualidade_b", qualidadeB},
                                             {"id_tipificacao", campo("TIPIFICACAO_A")},
                                             {"id_tipificacao_b", tipificacaoB},
                                             {"ID_CARCACA_PESAGEM", campo("ID_CARCACA_PESAGEM")}});
      });
    });
  }
}

void TF_ReclassificacaoPesagens::btnEncerrarLoteClick(TObject*) {
  if (MessageDlg("Deseja Encerrar o Lote?", mtConfirmation, mbYesNo) != mrYes) return;
  const Variant lote = Lote();
  auto encerrado = AbreQuery(kSqlLote, {{"ID_LOTE_ABATE", lote}});
  if (!encerrado->IsEmpty() && !encerrado->FieldByName("DATA_ENCERRAMENTO")->IsNull()) {
    Application().MessageBox("Atenção!\rEste Lote já foi encerrado.", "Atenção", MB_ICONWARNING);
    return;
  }
  const Variant empresa = Q_Pesagens->IsEmpty()
                              ? F_OrdemCompra->MainTable->FieldByName("Empresa")->Value()
                              : Q_Pesagens->FieldByName("CODIGO_EMPRESA")->Value();
  if (ValorOuZero(
          F_OrdemCompraDetalhe->Q_Parametros->FieldByName("INFORMAR_ANIMAIS_MORTOS")->Value()) ==
      1) {
    Owned<TF_LoteAbateQuantidadeMortos> mortos(
        make<TF_LoteAbateQuantidadeMortos>(this, "F_LoteAbateQuantidadeMortos"));
    auto dados =
        AbreQuery(kSqlMortosPesagens, {{"ID_LOTE_ABATE", lote}, {"CODIGO_EMPRESA", empresa}});
    auto num = [&dados](const char* c) { return ValorOuZero(dados->FieldByName(c)->Value()); };
    TQuery* m = mortos->Q_LoteAbate;
    mortos->AbreLote(lote);
    m->Edit();
    m->FieldByName("QTDE_MORTOS_VIAGEM")->SetAsFloat(num("QUANTIDADE_MORTO"));
    m->FieldByName("QTDE_MORTOS_SEQUESTRO")->SetAsFloat(num("QUANTIDADE_MORTOS_SEQUESTRO"));
    m->FieldByName("TOTAL_MORTOS")
        ->SetAsFloat(num("QUANTIDADE_MORTO") + num("QUANTIDADE_MORTOS_SEQUESTRO"));
    m->FieldByName("PESO_MORTOS_VIAGEM")->SetAsFloat(num("PESO_MORTOS_VIAGEM"));
    m->FieldByName("PESO_MORTOS_SEQUESTRO")->SetAsFloat(num("PESO_MORTOS_SEQUESTRO"));
    m->FieldByName("PESO_TOTAL_MORTOS")
        ->SetAsFloat(num("PESO_MORTOS_VIAGEM") + num("PESO_MORTOS_SEQUESTRO"));
    m->FieldByName("CODIGO_EMPRESA")->SetValue(empresa);
    m->FieldByName("QTDE_PESADAS")->SetAsFloat(num("PESADAS"));
    mortos->AlteraRegistro(m);
    if (!mortos->vConfirmado) return;
  }
  ExecutaSQL(kSqlEncerraLote, {{"p_id_lote_abate", lote}, {"p_codigo_empresa", empresa}});
  Close();
}

// Corrections not yet confirmed, posted to the grid's cache or still being
// typed, are lost by leaving: the clerk is asked first.
void TF_ReclassificacaoPesagens::FormClose(TObject* Sender, TCloseAction& Action) {
  TQuery* p = Q_Pesagens;
  const bool pendente = p->Active() && (p->UpdatesPending() || RegistroAlterado(p));
  if (pendente && MessageDlg("As alterações realizadas não serão salvas. Deseja realmente sair?",
                             mtConfirmation, mbYesNo) != mrYes) {
    Action = caNone;
    return;
  }
  TF_Single_Form5::FormClose(Sender, Action);
}

}  // namespace vorta
