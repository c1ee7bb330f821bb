#include "finance/boletos/U_LoteBoletoTitulos.h"

#include <vector>

#include "finance/boletos/U_AcoesBoletoTitulo.h"
#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "finance/boletos/U_Rel_DivergenciaHomologacao.h"
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/boletos/U_ValidacaoHomologacaoBoleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/BotoesToolBar.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

const char* const kSqlApagaInconsistencias = R"sql(
 delete from vorta_fin.titulo_receb_inconsistencia where sequencial_titulo_receber= :sequencial_titulo_receber
)sql";

const char* const kSqlContaTitulo = R"sql(
 select c.nome, c.numero_conta from vorta_fin.conta_corrente c, vorta_fin.titulo_receber t where c.sequencial_conta_corrente = t.sequencial_conta_corrente and t.sequencial_titulo_receber = :sequencial_titulo_receber
)sql";

struct Marcado {
  double Chave;
  int Boletos;
  std::string TipoCobranca, NumeroConta;
  bool Liquidado;
  Variant Conta, Correspondente, Especie;
  TDateTime VencimentoOriginal;
};

}  // namespace

TLoteBoletoTitulos::TLoteBoletoTitulos(TF_Titulo_Receber_Novo& Lista) : l_(Lista) {
  b_Boleto = BotaoToolBar(&l_, l_.ToolBar1, "b_Boleto", "&Boleto",
                          "Gera os boletos dos títulos selecionados");
  b_Boleto->OnClick = [this](TObject* s) { b_BoletoClick(s); };
}

void TLoteBoletoTitulos::b_BoletoClick(TObject*) {
  TQuery& q = *l_.Q_Titulo_Receber;
  std::vector<Marcado> marcados;
  for (q.First(); !q.Eof(); q.Next())
    if (q.FieldByName("check")->AsFloat() == 1)
      marcados.push_back({q.FieldByName("CHAVE")->AsFloat(),
                          static_cast<int>(q.FieldByName("QTDE_BOLETOS")->AsFloat()),
                          q.FieldByName("TIPO_COBRANCA")->AsString(),
                          q.FieldByName("NUMERO_CONTA")->AsString(),
                          !q.FieldByName("DATA_BAIXA")->IsNull(),
                          q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value(),
                          q.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value(),
                          q.FieldByName("ID_ESPECIE_COBRANCA")->Value(),
                          q.FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime()});
  if (marcados.empty()) Recusa("Nenhum título foi selecionado.");
  const char* s = marcados.size() > 1 ? "s" : "";
  if (MessageDlg(std::string("Confirma a geração do") + s + " boleto" + s + " do" + s + " Título" +
                     s + " selecionado" + s + "?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  l_.BoletosNovos = 0;
  for (const Marcado& m : marcados)
    if (m.Boletos == 0) ++l_.BoletosNovos;
  vErroHomologacao = false;
  ScopeExit reabre([this] { ReabreDataSet(l_.Q_Titulo_Receber); });

  // Each title is checked as its own boleto tab checks it, in list mode, so
  // that a refusal is the title's inconsistency.
  TF_Titulo_Receber_Novo_Detalhe& detalhe = *l_.Detalhe();
  const bool modoLista = detalhe.ImpressaoBoletoPelaTelaTituloReceber;
  detalhe.ImpressaoBoletoPelaTelaTituloReceber = true;
  ScopeExit modo([&] { detalhe.ImpressaoBoletoPelaTelaTituloReceber = modoLista; });

  TEscolhasImpressaoBoleto escolhas;
  bool mostrouTela = false;
  // The print dialog of one title: shown for the first title the batch
  // reaches, the clerk's choices there applied to every later one.
  auto produz = [&](const Marcado& m) {
    Owned<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(
        make<TF_Titulo_Receber_Novo_Detalhe_Boleto>(&l_));
    dialogo->ImpressaoBoletoPelaTelaTituloReceber = true;
    dialogo->BoletoJaGerado = m.Boletos > 0;
    dialogo->Escolhas = &escolhas;
    dialogo->vErroHomologacao = &vErroHomologacao;
    dialogo->InsereInconsistencia = [this](double t, const std::string& msg) {
      l_.InsereInconsistencia(t, msg);
    };
    dialogo->DataVencimentoOriginal = m.VencimentoOriginal;
    dialogo->setSequencialTitulo(m.Chave);
    if (!mostrouTela) {
      mostrouTela = true;
      dialogo->HabilitaDesabilitaComponentes(l_.BoletosNovos > 0);
      dialogo->ShowModal();
      return;
    }
    // The value option first: choosing "Valor Atualizado" moves the base
    // date, which the clerk chose after it.
    dialogo->rdgValorDocumento->SetItemIndex(escolhas.ImpressaoBoletoValorDocumento);
    dialogo->edtDataBase->SetText(escolhas.ImpressaoBoletoDataBase);
    dialogo->mmJustificativa->SetText(escolhas.ImpressaoBoletoJustificativa);
    if (escolhas.ImprimeVisualiza != "V")
      dialogo->B_Imprime->Click();
    else
      dialogo->B_Visualiza->Click();
  };
  // Refusals every ticked title meets; false when the title was refused.
  auto aceito = [&](const Marcado& m) {
    ExecutaSQL(kSqlApagaInconsistencias, {{"sequencial_titulo_receber", Variant(m.Chave)}});
    if (m.TipoCobranca != "CO") {
      // clang-format off
      l_.InsereInconsistencia(m.Chave, "Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!");
      // clang-format on
      return false;
    }
    if (m.Liquidado) {
      l_.InsereInconsistencia(m.Chave, "Não é permitido gerar boleto de títulos liquidados!");
      return false;
    }
    // No boleto, new or stored, of a note whose NF-e is not authorised.
    detalhe.VerificaSituacaoNota(Variant(m.Chave));
    return true;
  };

  // The titles without a boleto get theirs first, each taking the account's
  // next number at the bank.
  std::string parada;
  for (const Marcado& m : marcados) {
    if (m.Boletos != 0) continue;
    try {
      if (!aceito(m)) continue;
      // A title received in part, or whose value an instruction changed,
      // is for "Complementar" or "Substituir": the batch stops there.
      if (PossuiHistoricoRecebimento(Variant(m.Chave))) {
        parada = kMsgHistoricoRecebimento;
        break;
      }
      if (PossuiInstrucaoValor(Variant(m.Chave))) {
        parada = kMsgValorModificado;
        break;
      }
      if (ValorOuZero(m.Conta) <= 0) {
        l_.InsereInconsistencia(m.Chave, "Não foi informado a Conta Corrente no Título a Receber!");
        continue;
      }
      const Variant conta = m.Correspondente.IsNull() ? m.Conta : m.Correspondente;
      if (!VerificaHomologacaoBoleto(m.NumeroConta, false, m.Especie, conta)) {
        vErroHomologacao = true;
        Owned<TQuery> c =
            AbreQuery(kSqlContaTitulo, {{"sequencial_titulo_receber", Variant(m.Chave)}});
        l_.InsereInconsistencia(
            m.Chave, "ATENÇÃO: Não está homologada a impressão de boleto para a conta \" " +
                         (c->IsEmpty() ? "" : c->FieldByName("numero_conta")->AsString()) +
                         " \", espécie de cobrança " +
                         FormatFloat("00000", ValorOuZero(m.Especie)) +
                         " e não será possível a emissão do boleto, por favor, contacte o "
                         "administrador do sistema!");
        continue;
      }
      produz(m);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      l_.InsereInconsistencia(m.Chave, e.what());
    }
  }
  if (!parada.empty()) throw Exception(parada);

  // Then the titles that have their boleto: the stored one is printed or
  // shown again, and no number is spent on it.
  for (const Marcado& m : marcados) {
    if (m.Boletos == 0) continue;
    try {
      if (!aceito(m)) continue;
      if (!mostrouTela) {
        produz(m);
        continue;
      }
      Owned<TF_eDocImpressaoBoleto> gerador = Create<TF_eDocImpressaoBoleto>();
      gerador->ImpressaoBoletoPelaTelaTituloReceber = true;
      if (!gerador->ImprimeBoletoGerado(m.Chave, escolhas.ImprimeVisualiza == "V"))
        l_.InsereInconsistencia(m.Chave, "Não foi possível imprimir o boleto gerado do título!");
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      l_.InsereInconsistencia(m.Chave, e.what());
    }
  }
  // An account refused for want of homologation leaves no divergence to show.
  if (vErroHomologacao && ExisteDivergenciaHomologacao()) {
    Owned<TF_Rel_DivergenciaHomologacao> relatorio(
        make<TF_Rel_DivergenciaHomologacao>(&l_, "F_Rel_DivergenciaHomologacao", nullptr));
    relatorio->Pr_ImprimeDivergenciaHomologacao();
  }
}

}  // namespace vorta
