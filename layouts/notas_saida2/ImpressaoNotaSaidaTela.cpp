#include "layouts/notas_saida2/ImpressaoNotaSaidaTela.h"

#include "frame/RotinasConsulta.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

void TImpressaoNotaSaidaTela::ExecutaTela() {
  calculo_ = ValorConfiguracao("calculo_faturamento").AsString();
  if (!Form().PrintDialog1->Execute()) return;
  ConfiguraPagina();
  TRDprint& rd = Impressora();
  rd.Abrir();
  // The sequence's lock and the numbers and marks of the run last until the
  // job went out; a note failing halfway drops the job and all of them.
  EntregaNaTransacao(rd, [&] {
    SelecionaNotas();
    while (!Nota().Eof()) {
      linha_ = 0;
      ProximoNumeroNota();
      ImprimeNotaTela();
      MarcaNotaImpressa();
      AvancaNumeroNota();
      Nota().Next();
      if (!Nota().Eof()) rd.Novapagina();
    }
    Nota().Close();
  });
}

TQuery& TImpressaoNotaSaidaTela::AbreItensTela() {
  TQuery* q = Form().Q_Item_Nota;
  q->Close();
  if (ItensDetalhados()) {
    q->SQL.Clear();
    q->SQL.SetText(Form().Q_Item_Nota_DozuriZ->SQL.Text());
  }
  q->ParamByName("sequencial_nota_saida")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->Open();
  return *q;
}

double TImpressaoNotaSaidaTela::Parametro(const char* campo) const {
  TQuery* q = Form().Q_Parametros;
  if (!q->Active() || q->IsEmpty()) return 0;
  return q->FieldByName(campo)->AsFloat();
}

void TImpressaoNotaSaidaTela::ReabreParametros() {
  TQuery* q = Form().Q_Parametros;
  q->Close();
  q->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  q->Open();
}

double TImpressaoNotaSaidaTela::PesoLiquidoItens() {
  TQuery* q = Form().Q_PesoNota;
  q->Close();
  q->ParamByName("SEQUENCIAL_NOTA_SAIDA")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName("PESO_LIQUIDO")->AsFloat();
}

void TImpressaoNotaSaidaTela::ImprimeFatias(const std::string& texto, size_t largura, int coluna) {
  const std::string uma = TextoEmUmaLinha(texto);
  for (size_t fatia = 0; fatia < 3 && fatia * largura < uma.size(); ++fatia) {
    ++linha_;
    Impressora().Imp(linha_, coluna, uma.substr(fatia * largura, largura));
  }
}

std::string TImpressaoNotaSaidaTela::DocumentoCliente() const {
  return PontuaDocumento(Texto("CGC_CLIENTE"), Texto("TIPO_PESSOA") == "J");
}

}  // namespace vorta
