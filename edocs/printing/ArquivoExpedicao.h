#pragma once
// Customer expedition files: after NF-e are sent from the shipment page, each
// note whose customer asks for it gets a file describing its boxes in the
// customer's layout (fields, order, format texts and file kind kept in
// VORTA_VEN.LAYOUT_ARQUIVO_EXP_REC), queued as an e-mail with attachment in
// VORTA.NOTIFICACAO for each of the customer's invoicing addresses. Every
// failure goes to the console's progress log and the run goes on.
//
// A layout's fields are columns of VORTA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC;
// only those V_EXP_EXPEDICAO_CAMPOS_DISP offers are accepted, each named in
// the file by its description (which the value rules read).
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace vorta {

class TF_eDoc;
class TField;
class TQuery;

class TArquivoExpedicao {
 public:
  explicit TArquivoExpedicao(TF_eDoc& console);

  TQuery *Q_LayoutArquivoCampos, *Q_VerificaLayoutExp, *Q_email;
  // 1 when the last note handled produced a file.
  int FcontrolaExibicaoMSGExpedicao = 0;
  bool vExisteAutoTexto = false;

  // `Notas` holds ID_ENTIDADE_DEST, ID_NOTA_FISCAL, NOME_DEST, CODIGO_EMPRESA
  // and NUMERO_DOCUMENTO.
  void enviarArquivosExpedicao(TQuery& Notas);
  void gerarArquivoExpedicao(const std::string& NumeroDocumento, const Variant& CodigoEmpresa,
                             double IdLayout, double IdNotaFiscal, double IdEntidadeDestino);
  std::string buscarFormatoLayout(double IdLayout);
  void enviarArquivoExpedicaoEmail(const std::string& Arquivo, const std::string& Email,
                                   const Variant& CodigoEmpresa, double IdNotaFiscal,
                                   const std::string& Chave);

  // The database's formatting, as the layouts' format texts expect it.
  static std::string formatarNumeroMascara(const std::string& Mascara, const Variant& Valor);
  static std::string formatarDataHoraMascara(const Variant& Valor, const std::string& Mascara);
  static std::string formatarTextoMascara(const std::string& Mascara, const Variant& Valor);

 private:
  struct Campo {
    std::string campo, descricao, formato;
  };
  std::string valor(char tipo, bool primeiro, size_t posicao, const TField& f);
  std::string textoArquivo(char tipo, TQuery& dados);
  std::string jsonArquivo(TQuery& dados);
  void logVermelho(const std::string& texto);

  TF_eDoc& c_;
  std::vector<Campo> campos_;
  std::string campoAtual_;  // position and name of the value being formatted
};

}  // namespace vorta
