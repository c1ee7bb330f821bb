#include "finance/boletos/U_AcoesBoletoTitulo.h"

#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/BotoesToolBar.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNegocio.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

const char* const kSqlInstrucaoValor = R"sql(
select i.* from vorta_fin.instrucao_cobranca c, vorta_fin.instrucao_titulo i where c.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca and c.campo_modificacao = 'V' and c.tipo_complemento = 'N' and c.atualiza_titulo = 1 and i.sequencial_titulo_receber = :sequencial_titulo_receber and exists(select 1 from vorta_fin.titulo_receber_boleto b where b.sequencial_titulo_receber = :sequencial_titulo_receber)
)sql";

}  // namespace

TAcoesBoletoTitulo::TAcoesBoletoTitulo(TF_Titulo_Receber_Novo_Detalhe& Detalhe) : d_(Detalhe) {
  btnVisualizaBoleto = BotaoPlano(&d_, d_.Panel_Boleto, "btnVisualizaBoleto", "Visualiza",
                                  [this](TObject* s) { btnVisualizaBoletoClick(s); });
  btnNovoBoleto = BotaoPlano(&d_, d_.Panel_Boleto, "btnNovoBoleto", "Atualizar",
                             [this](TObject* s) { btnNovoBoletoClick(s); });
  btnNovoBoleto->Left = btnVisualizaBoleto->Left + btnVisualizaBoleto->Width;
  Q_InstrucaoValor = QueryDaTela(&d_, "Q_InstrucaoValor", kSqlInstrucaoValor);
}

void TAcoesBoletoTitulo::btnVisualizaBoletoClick(TObject*) {
  d_.ImpressaoBoletoPelaTelaTituloReceber = false;
  if (!btnVisualizaBoleto->Enabled()) return;
  TQuery& t = *d_.Lista()->Q_Titulo_Receber;
  if (!d_.qryTituloReceberBoleto->IsEmpty()) {
    d_.VerificaSituacaoNota(t.FieldByName("CHAVE")->Value());
    Owned<TF_eDocImpressaoBoleto> gerador = Create<TF_eDocImpressaoBoleto>();
    gerador->Empresa = t.FieldByName("CODIGO_EMPRESA")->AsFloat();
    gerador->ImprimeBoletoGerado(t.FieldByName("CHAVE")->AsFloat(), true);
    return;
  }
  if (MessageDlg("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", mtWarning, mbYesNo) == mrYes)
    btnNovoBoleto->Click();
}

void TAcoesBoletoTitulo::btnNovoBoletoClick(TObject*) {
  if (!btnNovoBoleto->Enabled()) return;
  TQuery& t = *d_.Lista()->Q_Titulo_Receber;
  if (t.State() == dsEdit || t.State() == dsInsert) {
    d_.Grava();
    t.Edit();
  }
  const Variant chave = t.FieldByName("CHAVE")->Value();
  d_.VerificaSituacaoNota(chave);
  Q_InstrucaoValor->Close();
  Q_InstrucaoValor->ParamByName("sequencial_titulo_receber").SetValue(chave);
  Q_InstrucaoValor->Open();
  if (!Q_InstrucaoValor->IsEmpty())
    Recusa(
        "Operação não permitida porque o valor original do título já foi modificado. Por favor "
        "utilize a opção Substituir ou Complementar!",
        mtInformation);
  const bool correspondente = !t.FieldByName("SEQ_CONTA_CORRESPONDENTE")->IsNull();
  const Variant conta = correspondente ? t.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value()
                                       : t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value();
  if (!VerificaHomologacaoBoleto(t.FieldByName("NUMERO_CONTA")->AsString(), true,
                                 t.FieldByName("ID_ESPECIE_COBRANCA")->Value(), conta))
    return;
  Owned<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(
      make<TF_Titulo_Receber_Novo_Detalhe_Boleto>(&d_));
  F_Titulo_Receber_Novo_Detalhe_Boleto = dialogo.get();
  dialogo->setSequencialTitulo(chave.AsFloat());
  dialogo->DataVencimentoOriginal = t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime();
  dialogo->ReabreBoletosTitulo = [this] { ReabreDataSet(d_.qryTituloReceberBoleto); };
  dialogo->habilitaOpcaoValorDocumento(
      NumeroCampo(d_.Q_ParametrosVenda, "DESCONTO_ABATIMENTO_BOLETO") == 1);
  dialogo->ShowModal();
  if (dialogo->getNovoBoletoGerado()) ReabreDataSet(d_.qryTituloReceberBoleto);
}

}  // namespace vorta
